/*
 * Plays a table-tennis rally between two dolls who both have racquets. PlayDoublesGame serves,
 * alternates Return between the players for a random number of exchanges, and ends with a hard
 * shot that is not returned. A Stroke carries the animation number and the waits around the hit,
 * which keep the swings in time with the ball's clips. ShowGameLook switches the table's objects
 * for the game, and TidyField switches them back.
 */
#include "clubs/sport/games/table_tennis.h"

#include "hub/location/personage/personage.h"
#include "media/audio/location_sounds.h"

namespace Location {

REGISTER(TennisBallGameController);

namespace {

constexpr ActivityType kRacquet = ActivityType::TENNIS_RACQUET;
constexpr int kRacquetSound = 5, kTableSound = 6;
constexpr int kReady = 0;
constexpr int kFewestExchanges = 3, kMostExchanges = 6;
constexpr float kWishSeconds = 15, kSmashSeconds = 1, kCheerSeconds = 2;

}  // namespace

// The rally routines play no hit sounds themselves; this method and PlayHitTable are exposed for
// binding in the header.
void TennisBallGameController::PlayHitRacket() {
  LocationSounds::PlayActionSound(ActionsTypes::HIT_BALL, kRacquetSound);
}

void TennisBallGameController::PlayHitTable() { LocationSounds::PlayActionSound(ActionsTypes::HIT_BALL, kTableSound); }

namespace SportClub {

REGISTER(TennisTableController);
REGISTER(TennisTableTaker);

// The wind-up and the wait after a hit add up to the 0.95 s that the ball's clips take to cross the table.
struct TennisTableController::Stroke {
  // The values follow the order of the fields below: animation, serve wind-up, wind-up,
  // follow-through.
  static Stroke Any() { return Random::Int(0, 2) == 0 ? Stroke{1, 0.4f, 0.4f, 0.55f} : Stroke{2, 0.5f, 0.6f, 0.35f}; }

  int animation;
  float serve_wind_up, wind_up, follow_through;
};

void TennisTableController::StartGame() {
  // Both players need a racquet, since the game dereferences the gear of each without a null
  // check.
  if (GetPreparedPlayersCount() < 2) return;
  const Doll player1 = GetPlayer({}, /*needToBePrepared=*/true);
  Play(PlayDoublesGame(player1, GetPlayer(player1)));
}

void TennisTableController::ShowGameLook(bool playing) {
  for (const Ref<Node>& node : fieldObjects) node->ActivateIf(playing);
  for (const Ref<Node>& node : playObjects) node->ActivateIf(!playing);
}

Routine TennisTableController::PlayDoublesGame(Doll targetPlayer, Doll opponent) {
  ShowGameLook(true);
  ballController->Hide();
  Activate(false);
  const bool isWishedActivity = FillWishIndicators(kWishSeconds, false);
  const Dolls personageControllers{targetPlayer, opponent};
  for (const Doll& doll : personageControllers) GearOf(doll)->GetNode()->Deactivate();

  Stroke stroke = Stroke::Any();
  Swing(targetPlayer, kRacquet, stroke.animation, kReady);
  co_await Seconds(stroke.serve_wind_up);
  ballController->SetTriggerAnimation(IndexOf(targetPlayer));
  co_await Seconds(stroke.follow_through);
  // The opponent answers with the server's stroke, so the time between the two hits is one
  // stroke's follow-through plus its wind-up: 0.55 + 0.4 or 0.35 + 0.6, which is 0.95 s either
  // way.
  co_await Return(opponent, stroke);

  // The upper bound is exclusive, hence the + 1: this gives 3 to 6 exchanges. One has two returns
  // and lasts 1.9 s, so this part of the rally takes 5.7 to 11.4 s.
  const int cyclesCount = Random::Int(kFewestExchanges, kMostExchanges + 1);
  for (int i = 0; i < cyclesCount; ++i) {
    stroke = Stroke::Any();
    co_await Return(targetPlayer, stroke);
    co_await Return(opponent, stroke);
  }

  stroke = Stroke::Any();
  Swing(targetPlayer, kRacquet, stroke.animation, kReady);
  co_await Seconds(stroke.wind_up);
  // No Return follows this shot, which is what makes the first player the winner.
  ballController->SetTriggerAnimationHard(IndexOf(targetPlayer));
  co_await Seconds(kSmashSeconds);
  Rejoice(targetPlayer);
  Feel(opponent, ActionsTypes::SAD);
  co_await Seconds(kCheerSeconds);
  if (!isWishedActivity) FinalActions();
}

Routine TennisTableController::Return(Doll player, Stroke stroke) {
  Swing(player, kRacquet, stroke.animation, kReady);
  co_await Seconds(stroke.wind_up);
  ballController->SetTriggerAttackAnimation(IndexOf(player));
  co_await Seconds(stroke.follow_through);
}

}  // namespace SportClub
}  // namespace Location
