// The two ways in which an authored scene leads to another.
#pragma once

#include "engine/input/input.h"
#include "framework/ui/click_handlers.h"
#include "model/scenes.h"

class GoToSceneButton : public PointerClickBase {
 public:
  AUTHORED(GoToSceneButton, PointerClickBase, safeTarget, resetGameMode, target);

  std::string safeTarget;  // a scene's name; when it is given it counts instead of `target`
  bool resetGameMode = false;
  Scenes target = Scenes::None;

 private:
  void Click(const FingerEvent&) override;
};

// Answers the back key, and whatever is bound to Action.
class SwitchBackToScene : public Component {
 public:
  AUTHORED(SwitchBackToScene, Component, sceneName, target_scene);
  BINDABLE(Action);

  void Action();

  std::string sceneName;  // when it is given it counts instead of `target_scene`
  Scenes target_scene = Scenes::None;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};
