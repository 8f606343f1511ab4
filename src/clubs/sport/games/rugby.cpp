#include "clubs/sport/games/rugby.h"

#include "hub/location/personage/personage.h"
#include "media/audio/location_sounds.h"

namespace Location::SportClub {

REGISTER(RugbyBallGameController);
REGISTER(RugbyPlaceController);
REGISTER(RugbyPlaceTaker);

namespace {

constexpr ActivityType kBall = ActivityType::OVOID_BALL;
constexpr int kReady = 0, kThrow = 1, kCatch = 2;
constexpr int kThrowSound = 1;
constexpr int kReturns = 5, kWishedReturns = 9;  // after the first throw
constexpr float kWishSeconds = 7;
constexpr float kFirstWindUp = 1.05f, kWindUp = 1.1f, kFlightSeconds = 0.5f, kHoldSeconds = 0.2f, kLastHold = 0.7f;

}  // namespace

void RugbyPlaceController::StartGame() {
  if (GetPlayersCount() < 2 || gameStarted) return;
  Activate(false);
  if (const Dolls holders = Prepared(); !holders.empty()) return Play(PlayDoublesGame(holders.front()));
  const auto wishes = Seated().front()->WishesController();
  wishes->ShowWishCloud(WishType::RUGBY_BALL);
  wishes->StopResetWish();
}

Routine RugbyPlaceController::PlayDoublesGame(Doll first) {
  for (const Doll& doll : Seated()) {
    doll->WishesController()->HideWishCloud();
    doll->StopDelayBreakActivityCoroutine();
    if (const Ref<Activity> own = GearOf(doll)) own->GetNode()->Deactivate();
    doll->PropsController()->SetProps(kBall, 0);
    if (doll != first) doll->PropsController()->AttachmentOff(kBall, 0);
  }
  const bool wished = FillWishIndicators(kWishSeconds, false);

  Doll thrower = first;
  co_await Pass(thrower, kFirstWindUp);
  for (int left = wished ? kWishedReturns : kReturns; left > 0; --left) {
    co_await Seconds(kHoldSeconds);
    thrower = OpponentOf(thrower);
    co_await Pass(thrower, kWindUp);
  }
  co_await Seconds(kLastHold);
  if (!wished) FinalActions();
}

Routine RugbyPlaceController::Pass(Doll thrower, float wind_up) {
  const Doll catcher = OpponentOf(thrower);
  Swing(thrower, kBall, kThrow, kReady);
  co_await Seconds(wind_up);
  thrower->PropsController()->AttachmentOff(kBall, 0);
  gameBallController->SetTriggerAnimation(IndexOf(thrower));
  LocationSounds::PlayActionSound(ActionsTypes::THROW_BALL, kThrowSound);
  Swing(catcher, kBall, kCatch, kReady);
  co_await Seconds(kFlightSeconds);
  LocationSounds::PlayActionSound(ActionsTypes::CATH_BALL);
  gameBallController->Hide();
  catcher->PropsController()->AttachmentOn(kBall, 0);
}

}  // namespace Location::SportClub
