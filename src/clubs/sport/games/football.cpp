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

bool GatesController::IsInPositionRange(Ref<Node> target) const {
  return target->Position().y >= posYMin && target->Position().y <= posYMax;
}

void FootballFieldController::StartPlaying() {
  if (GetPlayersCount() < 2) return;
  Activate(false);
  StartGame();
}

void FootballFieldController::StartGame() {
  const Dolls dolls = Seated();
  if (dolls.size() > 1) Play(PlayDoublesGame(dolls[0], dolls[1]));
}

Routine FootballFieldController::PlayDoublesGame(Doll striker, Doll keeper) {
  ballController->GetNode()->Activate();
  const bool wished = FillWishIndicators(kWishSeconds, true);
  if (Prepared().empty()) co_return;  // they stand about until one is taken off
  const int look = TakeBalls();
  for (const Doll& doll : Seated()) doll->SkinsController()->SetStanding(StandingPose::ThreeQuarters);
  keeper->MovementController()->Rotate(true);

  // The waits are those of the ball's clips and the dolls' animations.
  Run(striker, kKickOff, 0.5f);
  co_await Seconds(0.5f);
  Swing(striker, kBall, kKick);
  co_await Seconds(0.55f);
  ballController->SetTriggerAnimation(kPass);
  Run(keeper, kTrapSpot, 0.2f);
  co_await Seconds(0.3f);
  Swing(keeper, kBall, kTrap);
  keeper->PropsController()->SetProps(kBall, look);
  ballController->EnableBallImage(false);
  co_await Seconds(1.5f);

  ballController->SetTriggerAnimation(kPassBack);
  striker->MovementController()->Rotate(true);
  Run(striker, kShootingSpot, 0.8f);
  ballController->ChangeOrderInLayer(1);
  co_await Seconds(0.7f);
  striker->MovementController()->Rotate(false);
  Swing(striker, kBall, kDive);
  co_await Seconds(0.3f);
  keeper->PropsController()->RemoveProps();
  ballController->EnableBallImage(true);
  co_await Seconds(0.3f);

  Swing(striker, kBall, kKick);
  co_await Seconds(0.45f);
  ballController->SetTriggerAnimation(kShot);
  ballController->ChangeOrderInLayer(0);
  co_await Seconds(0.3f);
  Swing(keeper, kBall, kDive);
  co_await Seconds(1.49f);
  Rejoice(striker);
  Rejoice(keeper);
  gatesParticles.front()->Play();
  co_await Seconds(2);
  if (!wished) FinalActions();
}

int FootballFieldController::TakeBalls() {
  const Dolls owners = Prepared();
  const Ref<Activity> ball = GearOf(owners.front());
  ballController->SetBallImage(ball->Get<Sprite>()->picture);
  for (const Doll& owner : owners) GearOf(owner)->GetNode()->Deactivate();
  const auto look = ball->Get<FootBallController>();
  return look ? look->id : 0;
}

void FootballFieldController::Run(Doll doll, Vec2 to, float seconds) {
  doll->AnimationController()->SetRunAnimation();
  Tween::MoveLocal(doll->GetNode(), to, seconds).Ease(Ease::Linear);
}

void FootballFieldController::Release(Doll doll) {
  doll->KillAllMovements();
  GamePlace::Release(doll);
}

void FootballFieldController::TidyField() {
  ballController->EnableBallImage(true);
  ballController->Hide();
}

}  // namespace SportClub
}  // namespace Location
