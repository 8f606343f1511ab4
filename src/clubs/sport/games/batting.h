// The batting place and its ball machine. A doll with a racquet or a bat returns what the machine shoots at her, once
// it has been loaded with the matching ball.
#pragma once

#include "clubs/shared/game_place.h"

namespace engine {
class ClipPlayer;
class Picture;
class Skeleton;
class Sprite;
}  // namespace engine

namespace Location::SportClub {

// A ball item's `id` is its mode.
NAMED_ENUM(BadmintonBallsMode, BASEBALL, BADMINTON, NONE);

struct BadmintonMachineStateController {
  static inline BadmintonBallsMode mode = BadmintonBallsMode::NONE;  // it outlives the scene
};

// What the machine shows while it is loaded with that kind.
struct BallsPart {
  RECORD(mode, part);
  BadmintonBallsMode mode = BadmintonBallsMode::NONE;
  Ref<Node> part;
};

class BallsMachineController : public Subscriber {
 public:
  AUTHORED(BallsMachineController, Subscriber, skeletonAnimation, takerComponent, parts, ballSpriteRenderer, ball,
           ballsPlaceHint);

  Ref<Activity> TryToGetActivity() const { return takerComponent->TryToFindActivity(); }
  void SetPart(Ref<Activity> loaded);
  void ResetPart() { SetMode(BadmintonBallsMode::NONE); }
  void SetThrowAnimation();
  void ThrowBall();
  void PlayBallsPlaceHint(bool play);

  Event<BadmintonBallsMode> onBallsSet;

 private:
  void OnEnabled() override;
  void SetMode(BadmintonBallsMode mode);

  Ref<Skeleton> skeletonAnimation;
  Ref<ActivityTaker> takerComponent;
  std::vector<BallsPart> parts;
  Ref<Sprite> ballSpriteRenderer;
  Ref<ClipPlayer> ball, ballsPlaceHint;
  Asset<Picture> defaultTargetBallSprite;
};

class BallsMachineTaker : public ActivityTaker {
 public:
  AUTHORED(BallsMachineTaker, ActivityTaker, controller);

  void Action(Ref<Activity> target) override;
  void BreakAction(Ref<Activity> target) override;

 private:
  Ref<BallsMachineController> controller;
};

class BadmintonPlaceController : public SoloGamePlace {
 public:
  AUTHORED(BadmintonPlaceController, SoloGamePlace, ballsMachineController);

  BadmintonPlaceController() : SoloGamePlace({ActivityType::BADMINTON_RACQUET, ActivityType::BASEBALL_BAT}) {}
  void StartGame() override;
  Ref<Activity> GetTargetBallsMachineActivity() const { return ballsMachineController->TryToGetActivity(); }

 private:
  void OnCreated() override;
  void OnBallsMachineController_onBallsSet(BadmintonBallsMode mode);
  Routine PlayGame(Doll batter);
  Routine Hit(Doll batter, ActivityType gear);

  Ref<BallsMachineController> ballsMachineController;
};

class BadmintonPlaceTaker : public GamePlaceTaker {
 public:
  AUTHORED(BadmintonPlaceTaker, GamePlaceTaker);
};

}  // namespace Location::SportClub
