/*
 * Runs the ball carousel by events. A button calls BallsMover, which raises startMove, slides the
 * body one step and raises moveToLeft or moveToRight on arrival. BallsSpawner listens: it hides
 * prices and shine at the start, and afterwards sorts the balls by their distance from the middle
 * and fills the side that came free. The cover works apart from this, lifted by the buttons and
 * toggled by its own activity.
 */
#include "clubs/water/shop/carousel.h"

#include "clubs/water/shop/shop_ball.h"
#include "engine/animation/tween/tween.h"
#include "media/audio/location_sounds.h"

namespace Location::WaterClub {
namespace {

constexpr float kCoverHeight = 3.47f, kCoverSeconds = 0.2f;
constexpr int kCoverSound = 1;
constexpr float kPressSquash = -0.2f, kPressSeconds = 0.2f;

}  // namespace

REGISTER(BallsMover);
REGISTER(BallsSpawner);
REGISTER(SliderCupController);
REGISTER(SliderCupActivity);
REGISTER(BallsMoverButtonActivity);
REGISTER(BallsMoverLfButtonActivity);
REGISTER(BallsMoverRtButtonActivity);

void BallsMover::Turn(float direction, std::string_view log_line, const Event<>& done) {
  if (!std::exchange(canMove, false)) return;
  startMove();
  Log::Info("{}", log_line);
  // The step is relative, so body travels further with each turn in the same direction. done is
  // held by reference, which works because both callers pass a member event of this mover.
  Tween::MoveLocalX(body, direction * moveStep, moveSpeed).Relative().Ease(Ease::Linear).Then(this, [this, &done] {
    // The listeners drop and spawn balls before canMove is set, so a new turn cannot begin with a
    // side still empty.
    done();
    canMove = true;
  });
}

void BallsSpawner::OnEnabled() {
  Listen(ballsMover->startMove, &BallsSpawner::HideEffects);
  Listen(ballsMover->moveToLeft, [this] {
    AfterTurn();
    SpawnBallRight();
  });
  Listen(ballsMover->moveToRight, [this] {
    AfterTurn();
    SpawnBallLeft();
  });
}

void BallsSpawner::OnFirstFrame() {
  SpawnBallStart();
  SpawnBallRight();
  SpawnBallLeft();
}

void BallsSpawner::SpawnBall(Vec3 position, bool enable) {
  const Ref<ShopBallController> ball = MakeCopyAt(ballTemplate, position, holder);
  ball->Initialize(locationPositionsLimitter);
  EnableAllColliders(ball->GetNode(), enable);
  spawnList.push_back(ball);
  onBallSpawn();
}

void BallsSpawner::DestroyBall(Ref<ShopBallController> ball) {
  std::erase(spawnList, ball);
  ball->GetNode()->Destroy();
  onBallDestroy();
}

void BallsSpawner::DestroyBall(const std::vector<Ref<ShopBallController>>& balls) {
  for (const Ref<ShopBallController>& ball : balls) DestroyBall(ball);
}

void BallsSpawner::HideEffects() {
  for (const Ref<ShopBallController>& ball : spawnList) {
    ball->ShowPrice(false);
    ball->ShowParticle(false);
  }
}

void BallsSpawner::AfterTurn() {
  ballsToDestroy.clear();
  for (const Ref<ShopBallController>& ball : spawnList) {
    const float from_middle = ball->GetNode()->Position().x - spawnPosCenter->Position().x;
    // Whole steps from the middle: with a step of 4, a ball at -8 gives 2 and is dropped, one at 4
    // gives 1 and stays as a neighbour.
    const int steps = std::abs(Rounded(from_middle / ballsMover->MoveStep()));
    EnableAllColliders(ball->GetNode(), steps == 0);
    // Must follow EnableAllColliders, since it switches an opened ball's own collider off again.
    if (steps == 0) ball->ComeToMiddle();
    if (steps > 1) ballsToDestroy.push_back(ball);
  }
  // Done after the loop, because DestroyBall erases from the spawnList that the loop walks.
  DestroyBall(ballsToDestroy);
}

void SliderCupController::Up() {
  // The flag changes as the move begins, so a tap halfway up already counts as one on an open
  // cover.
  if (!std::exchange(isOpened, true)) Tween::MoveLocalY(cup, kCoverHeight, kCoverSeconds);
  LocationSounds::PlayActionSound(ActionsTypes::DOOR_OPEN, kCoverSound);
}

void SliderCupController::Down() {
  if (std::exchange(isOpened, false)) Tween::MoveLocalY(cup, 0, kCoverSeconds);
  LocationSounds::PlayActionSound(ActionsTypes::DOOR_CLOSE, kCoverSound);
}

void BallsMoverButtonActivity::Action(Ref<ActivityTaker>) {
  Turn();
  sliderCupController->Up();
  Tween::PunchScale(GetNode(), Vec3(kPressSquash), kPressSeconds);
  LocationSounds::PlayActivitySound(ActivityType::SHOP_OUTFIT_BUTTON);
}

}  // namespace Location::WaterClub
