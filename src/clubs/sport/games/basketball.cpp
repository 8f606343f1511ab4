/*
 * Plays out a throw at the basket and lets go of balls that lie in it. During a throw the doll's
 * own ball is hidden and a game ball with its picture flies instead, with timed waits keeping her
 * movements and the flight together. A ball put into the basket is held for a set time and then
 * broken off.
 */
#include "clubs/sport/games/basketball.h"

#include "clubs/sport/devices/bodies.h"
#include "engine/animation/skeleton/skeleton.h"
#include "hub/location/personage/personage.h"
#include "media/audio/location_sounds.h"

namespace Location::SportClub {

REGISTER(BasketStandController);
REGISTER(BasketStandTaker);
REGISTER(BasketGameBallController);
REGISTER(BasketBallPlaceController);
REGISTER(BasketBallPlaceTaker);

namespace {

constexpr ActivityType kBall = ActivityType::BASKETBALL_BALL;
constexpr int kDribble = 0;
constexpr float kWishSeconds = 4, kDribbleSeconds = 2.067f, kFlightSeconds = 2;

// The doll's animation, the seconds from its start until the ball leaves her, and the flight that
// matches it. They are picked as one, since mixing them would part the ball from her hands.
struct Shot {
  int animation;
  float wind_up;
  const char* flight;
};
constexpr Shot kShots[] = {{1, 0.39f, "Play"}, {2, 0.5f, "Play1"}};

}  // namespace

void BasketStandController::AnimationPlay() { skeletonAnimation->Play("score"); }

void BasketStandController::AnimationStop() { skeletonAnimation->Play("idle"); }

Routine BasketStandController::LetFall(Ref<Activity> ball) {
  co_await Seconds(fallingTime);
  takerComponent->BreakOff(ball);
}

void BasketStandTaker::BreakAction(Ref<Activity> target) {
  ActivityTaker::BreakAction(target);
  controller->OnBreakAction();
}

void BasketBallPlaceController::StartGame() {
  if (TargetPlayer() && IsPlayerPrepared(TargetPlayer())) Play(PlayGame(TargetPlayer()));
}

Routine BasketBallPlaceController::PlayGame(Doll thrower) {
  // Kept for the end of the throw: when a wish was met, the final actions are not called from
  // here.
  const bool isWishedActivity = FillWishIndicators(kWishSeconds, false);
  const Ref<Activity> ball = GearOf(thrower);
  ball->GetNode()->Deactivate();
  // A ball without this component leaves the game ball's picture as it was.
  if (const auto look = ball->Get<SportBallController>()) basketGameBallController->SetBallImage(look->GetSprite());

  const Shot& shot = Random::Pick(kShots);
  thrower->PropsController()->AttachmentOn(kBall);
  LocationSounds::PlayTakerSound(TakerType::BASKETBALL_PLACE);
  Swing(thrower, kBall, kDribble);
  co_await Seconds(kDribbleSeconds);
  Swing(thrower, kBall, shot.animation);
  // With the first shot the ball flies 2.067 + 0.39 = 2.457 seconds after the dribble starts. Her
  // prop goes right after, so she doesn't hold a second ball.
  co_await Seconds(shot.wind_up);
  basketGameBallController->Fly(shot.flight);
  thrower->PropsController()->RemoveProps();
  co_await Seconds(kFlightSeconds);

  ball->GetNode()->Activate();
  basketGameBallController->Hide();
  Feel(thrower, ActionsTypes::TIRED);
  if (!isWishedActivity) FinalActions();
}

bool BasketBallPlaceTaker::IsCanUsed(Ref<Node> target) {
  const auto doll = target->Get<PersonageController>();
  // The order matters: a node that is no doll is refused before the place is asked about it.
  return GamePlaceTaker::IsCanUsed(target) && doll && Get<GamePlace>()->IsPlayerPrepared(doll);
}

}  // namespace Location::SportClub
