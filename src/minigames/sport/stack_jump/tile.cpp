/*
 * Slides pillows to their places, lets them fall, and recycles them and their bonuses through
 * pools. TileFactory picks a free pillow, activates and resets it, and may put a bonus on it; the
 * caller then places it and sets it moving. Nothing is handed back explicitly: a pillow is free
 * again once it is out of sight, at rest and done falling, and a bonus once its node is inactive.
 */
#include "minigames/sport/stack_jump/tile.h"

#include "minigames/sport/stack_jump/audio_materials.h"

namespace Game::SportClub::StackJump::Scripts {

REGISTER(Bonus);
REGISTER(BonusFactory);
REGISTER(TileMovement);
REGISTER(TileVisibility);
REGISTER(TileAnimationComponent);
REGISTER(Tile);
REGISTER(TileFactory);

constexpr float kArrivalDistance = 0.005f;

Ref<Bonus> BonusFactory::CreateBonus(BonusType type) {
  // Each type asked for needs a template, because GetBonus returns an empty reference without one.
  const Ref<Bonus> bonus = GetBonus(type);
  bonus->GetNode()->Activate();
  return bonus;
}

Ref<Bonus> BonusFactory::GetBonus(BonusType type) {
  for (const Ref<Bonus>& bonus : _bonuses) {
    // An inactive node marks a bonus as free, which is why CreateBonus activates it and PickUp
    // deactivates it.
    if (bonus->BonusType == type && !bonus->GetNode()->IsSelfActive()) return bonus;
  }
  for (const Ref<Bonus>& original : _templates) {
    if (original->BonusType == type) return _bonuses.emplace_back(MakeCopy(original));
  }
  return {};
}

void TileMovement::MoveTo(Vec2 target, float speed) {
  _target = target;
  _speed = speed;
  IsMoving = true;
}

void TileMovement::OnPhysicsStep() {
  if (!IsMoving) return;
  // The multiplier is asked anew at each step, so at 0 the pillow stands still yet counts as
  // moving. At speed 3 and steps of 0.02 it covers 0.06 per step.
  const float step = _speedMultiplier->Multiplier() * _speed * Clock::Delta();
  const Vec2 position = Approach(Vec2(GetNode()->Position()), _target, step);
  GetNode()->SetPosition(position);
  if (glm::distance(position, _target) > kArrivalDistance) return;
  // Cleared before the event, so listeners see a pillow at rest and a new MoveTo from one of them
  // would hold.
  IsMoving = false;
  OnTargetReached();
}

void TileAnimationComponent::Fall(const std::string& trigger) {
  IsFallingAnimationPlaying = true;
  _animator->Trigger(trigger);
}

void TileAnimationComponent::OnFallAnimationExit() {
  IsFallingAnimationPlaying = false;
  GetNode()->Deactivate();
}

void Tile::Initialize(int sortingOrder, Ref<IMultiplierProvider> speedMultiplier) {
  // A reused pillow still has the listener of its last use, which would score twice on arrival.
  OnTargetReached().Clear();
  _sortingGroup->order = sortingOrder;
  _tileMovement->Initialize(speedMultiplier);
  // A fall had switched it off.
  _collider2D->SetEnabled(true);
  ClearBonus();
}

void Tile::PutBonus(Ref<BonusModule::Bonus> bonus) {
  _bonus = bonus;
  bonus->GetNode()->SetParent(_bonusPosition, Keep::LocalPose);
  bonus->GetNode()->SetLocalPosition(Vec3(0));
}

void Tile::ClearBonus() {
  // Emptied before the pick-up, so a second call does nothing.
  if (const auto bonus = std::exchange(_bonus, {})) bonus->PickUp();
}

void Tile::OnLand() {
  _animationComponent->PlayLandingAnimation();
  _flashParticle->Play();
}

void Tile::FallLeft() {
  OnFall();
  // Falling left means she was struck by the right side, so the burst is there.
  _rightHitParticle->Play();
  _animationComponent->PlayFallLeftAnimation();
}

void Tile::FallRight() {
  OnFall();
  _leftHitParticle->Play();
  _animationComponent->PlayFallRightAnimation();
}

void Tile::OnFall() {
  _collider2D->SetEnabled(false);
  ClearBonus();
}

bool Tile::IsCanReuse() const {
  // Sight alone won't do: a pillow just sent may not be in view yet, and a falling one may leave
  // the view before its clip ends.
  return !_tileVisibility->IsVisible && !IsMoving() && !_animationComponent->IsFallingAnimationPlaying;
}

void TileFactory::Initialize(Ref<IMultiplierProvider> speedMultiplier) {
  _speedMultiplier = speedMultiplier;
  InstantiatePackOfNewTiles();
}

Ref<Tile> TileFactory::CreateTile(bool withBonus) {
  const Ref<Tile> tile = GetTile();
  tile->GetNode()->Activate();
  // Must come before PutBonus, since it clears any bonus. The counter doubles as the sorting
  // order.
  tile->Initialize(_counter, _speedMultiplier);
  // With an interval of 10, pillows 10, 20, 30 and 40, counted from 0, bring a diamond, a heart, a
  // mega jump and a diamond again. If the caller allows none, that turn passes and the kind waits
  // for the next.
  if (withBonus && _counter > 0 && _bonusInterval > 0 && _counter % _bonusInterval == 0)
    tile->PutBonus(_bonusFactory->CreateBonus(_bonuses[_bonusIndex++ % _bonuses.size()]));
  ++_counter;
  AudioMaterials::PlayOneOf(AudioMaterials::PillowSpawn);
  return tile;
}

Ref<Tile> TileFactory::GetTile() {
  std::vector<Ref<Tile>> free = _tiles;
  std::erase_if(free, [](const Ref<Tile>& tile) { return !tile->IsCanReuse(); });
  if (!free.empty()) return Random::Pick(free);
  InstantiatePackOfNewTiles();
  // The first of the pack just added: with 4 templates, 8 pillows grow to 12 and the index is 8.
  // At least one template is needed.
  return _tiles.at(_tiles.size() - _templates.size());
}

void TileFactory::InstantiatePackOfNewTiles() {
  for (const Ref<Tile>& original : _templates)
    _tiles.emplace_back(MakeCopy(original, _tileParent))->GetNode()->Deactivate();
}

}  // namespace Game::SportClub::StackJump::Scripts
