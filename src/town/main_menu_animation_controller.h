// The dolls of the main menu, each of whom shows her one trick every few seconds.
#pragma once

#include "engine/prelude.h"

namespace engine {
class Skeleton;
}

class MainMenuCharacter : public Component {
 public:
  AUTHORED(MainMenuCharacter, Component, anim, animationName, animationDelay);

  void PlayAnimation() { StartRoutine(PlayAfterDelay()); }

 private:
  Routine PlayAfterDelay();

  Ref<Skeleton> anim;
  std::string animationName;
  float animationDelay = 0;
};

class MainMenuAnimationController : public Component {
 public:
  AUTHORED(MainMenuAnimationController, Component, characters, delay);

  void StartAnimations() { RestartRoutine(_passes, PlayForever()); }

 private:
  void OnCreated() override { StartAnimations(); }
  Routine PlayForever();

  std::vector<Ref<MainMenuCharacter>> characters;
  float delay = 5;
  RoutineHandle _passes;
};
