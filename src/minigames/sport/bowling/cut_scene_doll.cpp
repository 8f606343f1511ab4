/*
 * Dresses a spectator and puts her on a random free spot, which also decides her drawing order,
 * facing and looped animation. The spots are shared through AnimationPosition, so no two
 * spectators get the same one.
 */
#include "minigames/sport/bowling/cut_scene_doll.h"

#include "characters/character_config.h"

namespace Bowling {
namespace {

constexpr float kSpectatorScale = 0.2f;

}  // namespace

REGISTER(AnimationPosition);
REGISTER(CutSceneDoll);

Point AnimationPosition::GetRandom() {
  Random::Shuffle(_points);
  const auto point = std::ranges::find(_points, false, &Point::_isSelected);
  if (point == _points.end()) throw std::out_of_range("the hall needs a spot for each spectator");
  // Marked in the list itself, before the copy is made. A doll initialized again takes a further
  // spot and does not give back her first.
  point->_isSelected = true;
  return *point;
}

void CutSceneDoll::Initialize(Character character) {
  _skeletonAnimationInitializer->Initialize(character);
  _skinVariantSetter->SetSkinVariant(character, CharactersSkeletonDataAssetLoader::GetInitialSkin(character));
  GetRandomAnimationPosition();
}

void CutSceneDoll::GetRandomAnimationPosition() {
  const Point point = _animationPosition->GetRandom();
  _sortingGroup->order = point.Order;
  GetNode()->SetPosition(point.Position());
  // A negative x scale mirrors the doll.
  GetNode()->SetLocalScale(Vec3(point.XFlip ? -1 : 1, 1, 1) * kSpectatorScale);
  SetAnimation(point.animationName);
}

}  // namespace Bowling
