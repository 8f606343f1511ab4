/*
 * Starts every doll's trick in one pass, each after her own delay, then repeats.
 */
#include "town/main_menu_animation_controller.h"

#include "engine/animation/skeleton/skeleton.h"

REGISTER(MainMenuCharacter);
REGISTER(MainMenuAnimationController);

Routine MainMenuCharacter::PlayAfterDelay() {
  co_await Seconds(animationDelay);
  anim->Play(animationName);
}

Routine MainMenuAnimationController::PlayForever() {
  while (true) {
    for (const Ref<MainMenuCharacter>& character : characters) character->PlayAnimation();
    // Runs alongside the dolls' own delays, not after them.
    co_await Seconds(delay);
  }
}
