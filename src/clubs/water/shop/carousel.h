// The shop's carousel: three balls one step apart behind a sliding cover, and two buttons that move them along by one.
// Only the middle ball can be tapped.
#pragma once

#include "hub/items/activity.h"
#include "hub/location/location_controller.h"

namespace Location::WaterClub {

class ShopBallController;

class BallsMover : public Component {
 public:
  AUTHORED(BallsMover, Component, body, moveStep, moveSpeed);

  // Nothing happens during a turn.
  void MoveToLeft() { Turn(-1, "TO LEFT!!!", moveToLeft); }
  void MoveToRight() { Turn(1, "TO RIGHT!!!", moveToRight); }
  bool CanMove() const { return canMove; }
  float MoveStep() const { return moveStep; }

  Event<> startMove, moveToLeft, moveToRight;  // the last two when the turn is over

 private:
  void Turn(float direction, std::string_view log_line, const Event<>& done);

  Ref<Node> body;
  float moveStep = 1;
  float moveSpeed = 0.3f;  // seconds for a turn
  bool canMove = true;
};

class BallsSpawner : public Subscriber {
 public:
  AUTHORED(BallsSpawner, Subscriber, ballsMover, spawnPosLeft, spawnPosRight, spawnPosCenter, holder, ballTemplate);

  void Initialize(Ref<ILocationPositionsLimitter> limitter) { locationPositionsLimitter = limitter; }
  // Only the middle ball can be touched.
  void SpawnBallStart() { SpawnBall(spawnPosCenter->Position(), true); }
  void SpawnBallLeft() { SpawnBall(spawnPosLeft->Position(), false); }
  void SpawnBallRight() { SpawnBall(spawnPosRight->Position(), false); }
  void SpawnBall(Vec3 position, bool enable);
  void DestroyBall(Ref<ShopBallController> ball);
  void DestroyBall(const std::vector<Ref<ShopBallController>>& balls);
  void HideEffects();

  Event<> onBallSpawn, onBallDestroy;

 private:
  void OnEnabled() override;
  void OnFirstFrame() override;
  // Wakes the ball that has come to the middle and drops the one that has left.
  void AfterTurn();

  Ref<BallsMover> ballsMover;
  Ref<Node> spawnPosLeft, spawnPosRight, spawnPosCenter, holder;
  Ref<ShopBallController> ballTemplate;
  std::vector<Ref<ShopBallController>> ballsToDestroy;
  std::vector<Ref<ShopBallController>> spawnList;
  Ref<ILocationPositionsLimitter> locationPositionsLimitter;
};

// Both sound on every call, whether the cover moves or not.
class SliderCupController : public Component {
 public:
  AUTHORED(SliderCupController, Component, cup);

  void Up();
  void Down();
  bool IsOpened() const { return isOpened; }

 private:
  Ref<Node> cup;
  bool isOpened = false;
};

class SliderCupActivity : public StationaryActivity {
 public:
  AUTHORED(SliderCupActivity, StationaryActivity, controller);

  // By the cover's own state, since the buttons lift it too.
  void Action(Ref<ActivityTaker>) override { controller->IsOpened() ? controller->Down() : controller->Up(); }

 private:
  Ref<SliderCupController> controller;
};

class BallsMoverButtonActivity : public StationaryActivity {
 public:
  AUTHORED(BallsMoverButtonActivity, StationaryActivity, ballsMover, sliderCupController);

  bool IsCanUsed() override { return ballsMover->CanMove(); }
  void Action(Ref<ActivityTaker>) override;

 protected:
  virtual void Turn() = 0;

  Ref<BallsMover> ballsMover;
  Ref<SliderCupController> sliderCupController;
};

class BallsMoverLfButtonActivity : public BallsMoverButtonActivity {
 public:
  AUTHORED(BallsMoverLfButtonActivity, BallsMoverButtonActivity);

 private:
  void Turn() override { ballsMover->MoveToLeft(); }
};

class BallsMoverRtButtonActivity : public BallsMoverButtonActivity {
 public:
  AUTHORED(BallsMoverRtButtonActivity, BallsMoverButtonActivity);

 private:
  void Turn() override { ballsMover->MoveToRight(); }
};

}  // namespace Location::WaterClub
