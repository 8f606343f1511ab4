// A bowling ball that a doll can carry, and the bags that some of them live in. The others live in the rack.
#pragma once

#include "clubs/shared/rail_slide.h"
#include "hub/items/activity_taker.h"
#include "hub/items/game_places.h"
#include "hub/items/shelves.h"

namespace engine {
class Particles;
class Sprite;
}  // namespace engine

namespace Location::SportClub {

class BowlingBallHolderController;

class BowlingBallController : public AStartTakerInializator {
 public:
  AUTHORED(BowlingBallController, AStartTakerInializator, ballSpriteRenderer, fromAutomat);

  bool IsFromAutomat() const { return fromAutomat; }
  Color GetBallColor() const;

  Event<> startDrag, backOnStart;

 private:
  Ref<Sprite> ballSpriteRenderer;
  bool fromAutomat = false;  // it comes back through the return machine
};

class BowlingBallActivity : public MovableActivity, public IItemShelfControl {
 public:
  AUTHORED(BowlingBallActivity, MovableActivity, controller, shelfItemsHolderController, _ballParticle);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void OnDrag() override;
  void OnDragEnd() override;
  void BackOnStart() override;

  // Pulses and sparkles, to catch a new player's eye.
  void Animation(bool animate);
  void EnableMovement(bool enable) { CanMove = enable; }

  void MoveOnTargetPos(Ref<Node> target, float delay) override;
  void ResetPos() override { MoveOnPosition(startPosition); }
  void SetStartPosition(Vec3 position) override { startPosition = position; }
  void SetRotation(Vec3 angles) override { GetNode()->SetLocalAngles(angles); }
  bool IsTouchable() const override { return IsColliderEnabled(); }

  Ref<BowlingBallController> controller;
  bool CanMove = true;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void ReturnToStartTaker();

  Ref<BowlingBallHolderController> shelfItemsHolderController;  // none for a ball in a bag
  Ref<Particles> _ballParticle;
  Tween _pulse;
  bool _gliding = false;
  std::pair<bool, bool> _wasTouchable{true, true};  // whether it moved, and took touches, before its glide
};

// Lifts its ball out when it is tapped open, and shuts when the ball comes home.
class BowlingBagController : public Subscriber {
 public:
  AUTHORED(BowlingBagController, Subscriber, activityComponent, bowlingBall, shine);

  void ShowBall(bool show);
  void BallActivation(bool active);
  void ShowShine(bool show);

 private:
  void OnEnabled() override;

  Ref<Activity> activityComponent;
  Ref<BowlingBallController> bowlingBall;
  Ref<Particles> shine;
};

class BagStaticActivity : public StationaryActivity {
 public:
  AUTHORED(BagStaticActivity, StationaryActivity, bagController);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  Ref<BowlingBagController> bagController;
};

// A bag that only slides sideways, between two local x.
class BagActivity : public RailSlideActivity {
 public:
  AUTHORED(BagActivity, RailSlideActivity);

  void OnDragStart() override;
  void OnDragEnd() override;
};

class BagTakerController : public ActivityTaker {
 public:
  AUTHORED(BagTakerController, ActivityTaker);
};

}  // namespace Location::SportClub
