// The pillows that the stack is built of, the bonuses that they carry, and the pools of both. A pillow's node is the
// middle of its underside.
#pragma once

#include "engine/animation/clips/clip_player.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/particles/particles.h"
#include "engine/render/sorting.h"
#include "toolkit/patterns/roles.h"

namespace Game::SportClub::StackJump::Scripts {

using Game::Scripts::Interfaces::IMultiplierProvider;

// Declares the pillows, their bonuses and the factories that pool both. Tile is the front of a
// pillow: it passes calls on to its movement, animation and visibility components and combines
// their flags to tell whether it can be reused. TileFactory gives each pillow a source for the
// speed multiplier, which movement reads at each physics step, so one object can slow or hold them
// all. Arrival is reported by an event, while a stop or a fall is up to the caller to follow up.
inline namespace BonusModule {

NAMED_ENUM(BonusType, Heart, MegaJump, Diamond);

class Bonus : public Component {
 public:
  AUTHORED(Bonus, Component, BonusType);

  // Also called when a pillow falls or is reused with its bonus still on it; in each case the
  // bonus goes back to the pool.
  void PickUp() { GetNode()->Deactivate(); }

  BonusModule::BonusType BonusType{};
};

class BonusFactory : public Component {
 public:
  AUTHORED(BonusFactory, Component, _templates);

  Ref<Bonus> CreateBonus(BonusType type);

 private:
  Ref<Bonus> GetBonus(BonusType type);

  // The second list is the pool: it gains a copy when no free bonus of the type is left, and
  // doesn't shrink.
  std::vector<Ref<Bonus>> _templates, _bonuses;
};

}  // namespace BonusModule

inline namespace TilesModule {

class TileMovement : public Component {
 public:
  AUTHORED(TileMovement, Component);

  void Initialize(Ref<IMultiplierProvider> speedMultiplier) { _speedMultiplier = speedMultiplier; }
  void MoveTo(Vec2 target, float speed);
  // Doesn't raise OnTargetReached, so whoever stops a pillow must do what its arrival would have
  // done.
  void StopMovement() { IsMoving = false; }

  bool IsMoving = false;
  Event<> OnTargetReached;

 private:
  void OnPhysicsStep() override;

  float _speed = 0;
  Vec2 _target;
  Ref<IMultiplierProvider> _speedMultiplier;
};

class TileVisibility : public SightWatcher {
 public:
  AUTHORED(TileVisibility, SightWatcher);

  bool IsVisible = false;

 private:
  void OnBecameVisible() override { IsVisible = true; }
  void OnBecameInvisible() override { IsVisible = false; }
};

class TileAnimationComponent : public Component {
 public:
  AUTHORED(TileAnimationComponent, Component, _animator);
  BINDABLE(OnFallAnimationExit);

  // Leaves the falling flag alone, as a landing doesn't hold a pillow back from reuse.
  void PlayLandingAnimation() { _animator->Trigger("Landing"); }
  void PlayFallLeftAnimation() { Fall("Fall_Left"); }
  void PlayFallRightAnimation() { Fall("Fall_Right"); }
  // The only place where the falling flag is cleared. A fall clip that didn't call it would keep
  // its pillow out of the pool for good.
  void OnFallAnimationExit();  // called by the clips

  bool IsFallingAnimationPlaying = false;

 private:
  void Fall(const std::string& trigger);

  Ref<ClipPlayer> _animator;
};

class Tile : public Component {
 public:
  AUTHORED(Tile, Component, _sortingGroup, _animationComponent, _collider2D, _bonusPosition, _flashParticle,
           _appearanceParticle, _leftHitParticle, _rightHitParticle, _tileMovement, _tileVisibility);

  void Initialize(int sortingOrder, Ref<IMultiplierProvider> speedMultiplier);
  void MoveTo(Vec2 target, float speed) { _tileMovement->MoveTo(target, speed); }
  void StopMovement() { _tileMovement->StopMovement(); }
  // Returned by reference, so listeners are added to the movement's own event. Initialize clears
  // them, so add them after CreateTile.
  Event<>& OnTargetReached() { return _tileMovement->OnTargetReached; }

  void PutBonus(Ref<BonusModule::Bonus> bonus);
  void ClearBonus();
  void OnLand();
  void FallLeft();
  void FallRight();
  void PlayAppearanceParticle() { _appearanceParticle->Play(); }

  bool IsMoving() const { return _tileMovement->IsMoving; }
  bool HasBonus() const { return bool(_bonus); }
  // Empty when the pillow carries none, so ask HasBonus first. The method hides the type's name,
  // hence BonusModule:: in front of it.
  Ref<BonusModule::Bonus> Bonus() const { return _bonus; }
  bool IsCanReuse() const;
  // The shadow takes this plus one, to be drawn over the pillow it lies on.
  int SortingOrder() const { return _sortingGroup->order; }

 private:
  // What both falls share: the collider goes off, so a falling pillow can't touch her again, and
  // the bonus is given up.
  void OnFall();

  Ref<SortGroup> _sortingGroup;
  Ref<TileAnimationComponent> _animationComponent;
  Ref<Collider> _collider2D;
  Ref<Node> _bonusPosition;
  Ref<Particles> _flashParticle, _appearanceParticle, _leftHitParticle, _rightHitParticle;
  Ref<TileMovement> _tileMovement;
  Ref<TileVisibility> _tileVisibility;
  Ref<BonusModule::Bonus> _bonus;
};

}  // namespace TilesModule

inline namespace Core {

class TileFactory : public Component {
 public:
  AUTHORED(TileFactory, Component, _templates, _bonusFactory, _tileParent, _bonusInterval);
  // The step between two pillows: the game logic raises its target by this much for each one, and
  // measures the bow's height with it.
  static constexpr float TILE_HEIGHT = 0.6f;

  void Initialize(Ref<IMultiplierProvider> speedMultiplier);
  // `withBonus` allows one; only every tenth or so gets it.
  Ref<Tile> CreateTile(bool withBonus);

 private:
  // Given out in this order, round and round.
  static constexpr std::array _bonuses{BonusType::Diamond, BonusType::Heart, BonusType::MegaJump};

  Ref<Tile> GetTile();
  void InstantiatePackOfNewTiles();

  std::vector<Ref<Tile>> _templates;
  Ref<BonusFactory> _bonusFactory;
  Ref<Node> _tileParent;
  // Zero or less turns bonuses off and keeps the remainder from dividing by zero.
  int _bonusInterval = 10;
  size_t _bonusIndex = 0;  // of the next one
  // Counts each pillow handed out, also those later knocked away, so it can run ahead of the
  // height of the stack.
  int _counter = 0;
  Ref<IMultiplierProvider> _speedMultiplier;
  // Pillows in use and free ones together; GetTile filters out the free ones at each request.
  std::vector<Ref<Tile>> _tiles;
};

}  // namespace Core
}  // namespace Game::SportClub::StackJump::Scripts
