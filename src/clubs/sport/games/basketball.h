// The basket, and the spot from which a doll throws her ball at it. A ball can also be dropped straight in.
#pragma once

#include "clubs/shared/game_ball.h"
#include "clubs/shared/game_place.h"

namespace engine {
class Skeleton;
}

namespace Location::SportClub {

class BasketStandController : public Component {
 public:
  AUTHORED(BasketStandController, Component, skeletonAnimation, takerComponent, fallingTime);
  BINDABLE(AnimationPlay, AnimationStop);

  void AnimationPlay();
  void AnimationStop();
  // A ball came in, and one went out. Each ball stays for its own `fallingTime`.
  void OnAction(Ref<Activity> ball) { RestartRoutine(fallingTimer, LetFall(ball)); }
  void OnBreakAction() { fallingTimer.Stop(); }

 private:
  Routine LetFall(Ref<Activity> ball);

  Ref<Skeleton> skeletonAnimation;
  Ref<ActivityTaker> takerComponent;
  float fallingTime = 3;
  RoutineHandle fallingTimer;
};

// It holds one ball: the next pushes that one out.
class BasketStandTaker : public ActivityTaker {
 public:
  AUTHORED(BasketStandTaker, ActivityTaker, controller);

  void Action(Ref<Activity> target) override { controller->OnAction(target); }
  void BreakAction(Ref<Activity> target) override;

 private:
  Ref<BasketStandController> controller;
};

class BasketGameBallController : public GameBall {
 public:
  AUTHORED(BasketGameBallController, GameBall, standController);
  BINDABLE(PlayAnimationStand);

  void PlayAnimationStand() { standController->AnimationPlay(); }

 private:
  Ref<BasketStandController> standController;
};

class BasketBallPlaceController : public SoloGamePlace {
 public:
  AUTHORED(BasketBallPlaceController, SoloGamePlace, basketGameBallController);

  BasketBallPlaceController() : SoloGamePlace({ActivityType::BASKETBALL_BALL}) {}
  void StartGame() override;

 private:
  bool IsClosedBy(Doll doll) const override { return GamePlace::IsClosedBy(doll); }
  void TidyField() override { basketGameBallController->Hide(); }
  Routine PlayGame(Doll thrower);

  Ref<BasketGameBallController> basketGameBallController;
};

// Takes only a doll who brings a ball.
class BasketBallPlaceTaker : public GamePlaceTaker {
 public:
  AUTHORED(BasketBallPlaceTaker, GamePlaceTaker);

  bool IsCanUsed(Ref<Node> target) override;
};

}  // namespace Location::SportClub
