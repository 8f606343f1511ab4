/*
 * Plays a swimmer's animations and changes her props, skipping a request that the present
 * animation's name already covers.
 */
#include "minigames/water/snake/player_animation.h"

namespace VuvuZedu::Snake {

REGISTER(PlayerAnimation);

float PlayerAnimation::SetAnimation(const std::string& name, bool loop) {
  // Keeps a loop from starting over when it is asked for again.
  if (_currentAnimation.find(name) != std::string::npos) return 0;
  _currentAnimation = name;
  return _skeletonAnimation->Play(name, loop)->Duration();
}

void PlayerAnimation::SetLifebuoyProps() {
  const CharacterSkin outfit = _skinVariantSetter->CharacterSkin();
  _skinVariantSetter->SetSkinVariant(_skinVariantSetter->Character(), outfit, _lifebuoyProps);
}

}  // namespace VuvuZedu::Snake
