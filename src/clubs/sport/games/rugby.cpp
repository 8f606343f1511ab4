/*
 * Runs a game of catch between two dolls. StartGame needs two players and one ball; without a ball
 * it shows a wish for one instead. PlayDoublesGame hides the dolls' own balls, gives both a prop
 * and then awaits one Pass after another, with currentPlayer as the thrower. The ball is shown
 * either in a hand or in flight, and Pass makes both changes.
 */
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
  // The gameStarted test keeps a second routine from being started over a running one.
  if (GetPlayersCount() < 2 || gameStarted) return;
  Activate(false);
  if (const Doll player1 = GetPlayer({}, /*needToBePrepared=*/true))
    return Play(PlayDoublesGame(player1, GetPlayer(player1)));
  const auto wishes = Seated().front()->WishesController();
  wishes->ShowWishCloud(WishType::RUGBY_BALL);
  wishes->StopResetWish();
}

Routine RugbyPlaceController::PlayDoublesGame(Doll player1, Doll player2) {
  const Dolls personageControllers{player1, player2};
  for (const Doll& doll : personageControllers) {
    // An earlier StartGame without a ball may have left a wish cloud showing.
    doll->WishesController()->HideWishCloud();
    doll->StopDelayBreakActivityCoroutine();
  }
  const bool isWishedActivity = FillWishIndicators(kWishSeconds, false);
  const int cyclesCount = isWishedActivity ? kWishedReturns : kReturns;
  playerBallPlayer = GearOf(player1);
  playerBallOpponent = GearOf(player2);
  for (const Ref<Activity>& own : {playerBallPlayer, playerBallOpponent}) {
    if (own) own->GetNode()->Deactivate();
  }
  for (const Doll& doll : personageControllers) doll->PropsController()->SetProps(kBall, 0);
  // Both dolls carry the prop throughout, and Pass only switches its attachment on and off. Player
  // 1 throws first, so player 2 must start with empty hands.
  player2->PropsController()->AttachmentOff(kBall, 0);

  currentPlayer = player1;
  co_await Pass(currentPlayer, kFirstWindUp);
  // Both counts are odd, so player 2 throws last and the ball ends with player 1. An unwished game
  // has 1 + 5 throws; each return takes 0.2 + 1.1 + 0.5 = 1.8 s.
  for (int i = 0; i < cyclesCount; ++i) {
    co_await Seconds(kHoldSeconds);
    currentPlayer = GetPlayer(currentPlayer);
    co_await Pass(currentPlayer, kWindUp);
  }
  co_await Seconds(kLastHold);
  if (!isWishedActivity) FinalActions();
}

void RugbyPlaceController::TidyField() {
  gameBallController->Hide();
  // The exchange empties both members, so a second call has no ball left to show. Either may be
  // null, as one ball is enough to play.
  for (const Ref<Activity>& own : {std::exchange(playerBallPlayer, {}), std::exchange(playerBallOpponent, {})}) {
    if (own) own->GetNode()->Activate();
  }
}

Routine RugbyPlaceController::Pass(Doll thrower, float wind_up) {
  const Doll catcher = GetPlayer(thrower);
  Swing(thrower, kBall, kThrow, kReady);
  co_await Seconds(wind_up);
  thrower->PropsController()->AttachmentOff(kBall, 0);
  // The clip depends on the thrower's spot: index 1 plays "Play1". It starts as the prop leaves
  // her hand, with no wait between.
  gameBallController->SetTriggerAnimation(IndexOf(thrower));
  LocationSounds::PlayActionSound(ActionsTypes::THROW_BALL, kThrowSound);
  // The catcher starts to move as the ball leaves, and has the 0.5 s of flight to get ready.
  Swing(catcher, kBall, kCatch, kReady);
  co_await Seconds(kFlightSeconds);
  LocationSounds::PlayActionSound(ActionsTypes::CATH_BALL);
  gameBallController->Hide();
  catcher->PropsController()->AttachmentOn(kBall, 0);
}

}  // namespace Location::SportClub
