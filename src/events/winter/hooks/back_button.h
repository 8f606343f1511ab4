// The way out of a winter game: back to the scene that the child came from.
#pragma once

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "model/scenes.h"

namespace Game::Winter {

// The scene that the last change of scene left, or the map when it was none or is not one of ours.
Scenes PreviousSceneOrMap();

// A home button that leads back where the child came from. The back key does the same. It goes once.
class BackToPreviousSceneButton : public Component {
 public:
  AUTHORED(BackToPreviousSceneButton, Component, button);
  BINDABLE(SwitchToScene);

  void SwitchToScene();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<engine::Button> button;
};

}  // namespace Game::Winter
