/*
 * Plays a scripted football move for two dolls: a pass, a trap, a pass back and a shot at the
 * goal. PlayDoublesGame is one long coroutine that moves the dolls, swaps the ball between the
 * game ball and a prop, and keeps them in step by fixed waits. TakeBalls hides the players' own
 * balls for the game, and TidyField brings them back and resets the game ball.
 */
#include "clubs/sport/games/football.h"

#include "engine/render/particles/particles.h"
#include "engine/render/sprite.h"
#include "hub/location/personage/personage.h"

namespace Location {

REGISTER(FootballBallGameController);

namespace SportClub {

REGISTER(FootBallController);
REGISTER(GatesController);
REGISTER(FootballFieldController);
REGISTER(FieldTaker);

namespace {

constexpr ActivityType kBall = ActivityType::FOOT_BALL;
constexpr int kKick = 0, kDive = 2, kTrap = 3;
constexpr int kPass = 1, kPassBack = 2, kShot = 3;
constexpr float kWishSeconds = 8;
// In the field's coordinates.
constexpr Vec2 kKickOff{1.28f, -4.09f}, kTrapSpot{-2.4f, -4.71f}, kShootingSpot{4.6f, -4.63f};

}  // namespace

// Both ends of the range count as inside, and x plays no part.
bool GatesController::IsInPositionRange(Ref<Node> target) const {
  return target->Position().y >= posYMin && target->Position().y <= posYMax;
}

void FootballFieldController::StartPlaying() {
  if (GetPlayersCount() < 2) return;
  Activate(false);
  StartGame();
}

void FootballFieldController::StartGame() {
  // The count is tested again because StartGame can also be called without going through
  // StartPlaying.
  if (GetPlayersCount() < 2) return;
  const Doll player1 = GetPlayer({});
  Play(PlayDoublesGame(player1, GetPlayer(player1)));
}

// The first player passes, gets the ball back and scores; the second traps it and passes it back.
Routine FootballFieldController::PlayDoublesGame(Doll targetPlayer, Doll opponent) {
  ballController->GetNode()->Activate();
  const bool isWishedActivity = FillWishIndicators(kWishSeconds, true);
  // TakeBalls reads the picture of a ball without a null check, so at least one player must have
  // brought one before it is called.
  if (Prepared().empty()) co_return;  // they stand about until one is taken off
  const int ballIndex = TakeBalls(targetPlayer, opponent);
  const Dolls personageControllers{targetPlayer, opponent};
  for (const Doll& doll : personageControllers) doll->SkinsController()->SetStanding(StandingPose::ThreeQuarters);
  opponent->MovementController()->Rotate(true);

  // The waits are those of the ball's clips and the dolls' animations.
  Run(targetPlayer, kKickOff, 0.5f);
  co_await Seconds(0.5f);
  Swing(targetPlayer, kBall, kKick);
  co_await Seconds(0.55f);
  ballController->SetTriggerAnimation(kPass);
  // The run takes 0.2 s and the wait after it 0.3 s, so she stands at the spot for 0.1 s before
  // she traps the ball.
  Run(opponent, kTrapSpot, 0.2f);
  co_await Seconds(0.3f);
  Swing(opponent, kBall, kTrap);
  // From here the opponent's prop stands in for the game ball, whose image is switched off in the
  // same step so that two balls are never seen.
  opponent->PropsController()->SetProps(kBall, ballIndex);
  ballController->EnableBallImage(false);
  co_await Seconds(1.5f);

  // The clip starts while the image is still off. The ball appears 1 s later (0.7 + 0.3), when the
  // opponent's prop is removed.
  ballController->SetTriggerAnimation(kPassBack);
  targetPlayer->MovementController()->Rotate(true);
  Run(targetPlayer, kShootingSpot, 0.8f);
  ballController->ChangeOrderInLayer(1);
  co_await Seconds(0.7f);
  targetPlayer->MovementController()->Rotate(false);
  // The run was given 0.8 s but only 0.7 s have passed, so this animation begins during its last
  // 0.1 s.
  Swing(targetPlayer, kBall, kDive);
  co_await Seconds(0.3f);
  opponent->PropsController()->RemoveProps();
  ballController->EnableBallImage(true);
  co_await Seconds(0.3f);

  Swing(targetPlayer, kBall, kKick);
  co_await Seconds(0.45f);
  ballController->SetTriggerAnimation(kShot);
  ballController->ChangeOrderInLayer(0);
  co_await Seconds(0.3f);
  Swing(opponent, kBall, kDive);
  co_await Seconds(1.49f);
  Rejoice(targetPlayer);
  Rejoice(opponent);
  // The list must hold at least one effect, and only its first is played.
  gatesParticles.front()->Play();
  co_await Seconds(2);
  if (!isWishedActivity) FinalActions();
}

int FootballFieldController::TakeBalls(Doll targetPlayer, Doll opponent) {
  playerBallOpponent = GearOf(opponent);
  // If only the opponent brought a ball, both members refer to that one, and the loop below visits
  // it twice.
  playerBallTarget = GearOf(targetPlayer) ? GearOf(targetPlayer) : playerBallOpponent;
  ballController->SetBallImage(playerBallTarget->Get<Sprite>()->picture);
  for (const Ref<Activity>& own : {playerBallTarget, playerBallOpponent}) {
    if (own) own->GetNode()->Deactivate();
  }
  const auto sportBall = playerBallTarget->Get<FootBallController>();
  // A ball without the component gets prop variant 0.
  return sportBall ? sportBall->id : 0;
}

void FootballFieldController::Run(Doll doll, Vec2 to, float seconds) {
  doll->AnimationController()->SetRunAnimation();
  Tween::MoveLocal(doll->GetNode(), to, seconds).Ease(Ease::Linear);
}

// Run's tween goes on by itself after the call, so her movements are stopped before the base class
// releases her.
void FootballFieldController::Release(Doll doll) {
  doll->KillAllMovements();
  GamePlace::Release(doll);
}

void FootballFieldController::TidyField() {
  // A game that stops between the trap and the pass back's end would leave the image off, so it is
  // switched on again for the next one.
  ballController->EnableBallImage(true);
  ballController->Hide();
  for (const Ref<Activity>& own : {std::exchange(playerBallTarget, {}), std::exchange(playerBallOpponent, {})}) {
    if (own) own->GetNode()->Activate();
  }
}

}  // namespace SportClub
}  // namespace Location
