/*
 * Runs bowling for one doll or for two who take turns. The play button shows while somebody is
 * prepared, and StartGame picks the single or the doubles routine by the number of prepared
 * bowlers. A throw goes through WindUp, Roll and WatchThrow in that order: her own ball is hidden
 * at the release and a separate game ball rolls in its place. In doubles, personageIndex says both
 * whose turn it is and whose score is written, so it changes only after a turn has been scored.
 */
#include "clubs/sport/bowling/bowling_place.h"

#include "clubs/sport/bowling/ball_holder.h"
#include "clubs/sport/bowling/bowling_ball.h"
#include "hub/location/personage/personage.h"
#include "media/audio/location_sounds.h"

namespace Location::SportClub {

REGISTER(BowlingPlaceController);
REGISTER(BowlingTaker);

namespace {

enum Phase { kThrow, kWatch, kCheer };
constexpr int kVariants = 2;
constexpr float kSingleWishSeconds = 7, kDoublesWishSeconds = 53;
// Both counts are even, so the two bowlers get the same number of throws: three each, or four each
// in a wished game.
constexpr int kThrows = 6, kWishedThrows = 8;
constexpr float kSingleWalkSeconds = 2, kWalkingSpeed = 1;
constexpr float kSingleFollowThrough = 0.6f, kFollowThrough[kVariants] = {0.5f, 0.6f};
constexpr float kSinglePause = 2, kScorePause = 0.5f, kVerdictPause = 1, kVerdictSeconds = 3;

Tween Walk(GamePlace::Doll doll, Ref<Node> to, bool facing_right, float seconds) {
  doll->MovementController()->Rotate(facing_right);
  doll->AnimationController()->SetWalkAnimation();
  return Tween::Move(doll->GetNode(), Vec2(to->Position()), seconds).Ease(Ease::Linear);
}

float SecondsToWalk(GamePlace::Doll doll, Ref<Node> to) {
  return glm::distance(Vec2(doll->GetNode()->Position()), Vec2(to->Position())) / kWalkingSpeed;
}

void StandFacingLane(GamePlace::Doll doll) {
  doll->MovementController()->Rotate(false);
  doll->AnimationController()->SetIdleAnimation(PersonagePosition::STAY, TakerType::CHAIR);
}

}  // namespace

void BowlingPlaceController::PersonageTaker_onSetActivity(ActivityType activityType, Ref<Node> player) {
  GamePlace::PersonageTaker_onSetActivity(activityType, player);
  ShowPlayButtonChecking();
}

// She is still holding it as she lets go.
void BowlingPlaceController::PersonageTaker_onBreakActivity(ActivityType activityType, Ref<Node> player) {
  GamePlace::PersonageTaker_onBreakActivity(activityType, player);
  if (gameStarted || !IsListed(Gear(), activityType)) return;
  const Dolls bowlers = Prepared();
  // She still counts as prepared here, so the button goes only if no one else is. An empty list
  // passes the test too and hides it.
  if (std::ranges::all_of(bowlers, [&](const Doll& doll) { return doll->GetNode() == player; })) ShowPlayButton(false);
}

void BowlingPlaceController::SetPlayer(Ref<Node> player) {
  InPlace();
  GamePlace::SetPlayer(player);
  ShowPlayButtonChecking();
}

void BowlingPlaceController::ShowPlayButtonChecking() {
  if (!gameStarted && !Prepared().empty()) ShowPlayButton(true);
}

void BowlingPlaceController::ShowPlayButton(bool show) {
  buttonStartController->GetNode()->ActivateIf(show);
  buttonStartController->Show(show);
}

void BowlingPlaceController::StartGame() {
  const Dolls bowlers = Prepared();
  if (gameStarted || bowlers.empty()) return;
  Activate(false);
  if (bowlers.size() > 1) return Play(PlayDoublesGame(bowlers));
  // With one bowler ready, a doll who stands by without a ball is cleared from the place before
  // the single game begins.
  if (const Doll onlooker = GetPlayer(bowlers.front())) ClearPlayer(onlooker->GetNode());
  Play(PlaySingleGame(bowlers.front()));
}

void BowlingPlaceController::ResetTargetPlayer(Ref<Node> player) {
  ClearPlayer(player);
  // The whole "or" is the condition: a running game, or nobody prepared, reloads the place;
  // otherwise it is activated again for the bowler who remains.
  gameStarted || Prepared().empty() ? ReloadPlaying() : Activate(true);
}

Routine BowlingPlaceController::PlaySingleGame(Doll targetPlayer) {
  OnStartGame();
  GearOf(targetPlayer)->EnableCollider(false);
  const bool isWishedActivity = FillWishIndicators(kSingleWishSeconds, true);
  // The walk takes two seconds from wherever she stands, unlike in doubles, where the time follows
  // from the distance.
  co_await Walk(targetPlayer, playingPosition, false, kSingleWalkSeconds);

  const int variant = Random::Int(0, kVariants);
  co_await WindUp(targetPlayer, variant, kSingleFollowThrough);
  LocationSounds::PlayActionSound(ActionsTypes::THROW_BALL);
  Roll(targetPlayer);
  co_await WatchThrow(targetPlayer, variant);
  OutPlace();
  // A wished game ends through OnWishIndicatorCompleted, which calls FinalActions itself.
  if (isWishedActivity) co_return;
  co_await Seconds(kSinglePause);
  FinalActions();
}

Routine BowlingPlaceController::PlayDoublesGame(Dolls personageControllers) {
  const bool isWishedActivity = FillWishIndicators(kDoublesWishSeconds, true);
  const int cyclesCount = isWishedActivity ? kWishedThrows : kThrows;
  ShowScoreboard(true);
  scoreController->ClearScore();
  for (int i = 1; i <= cyclesCount; ++i) {
    // The variant and the bowler alternate together, so each doll keeps one style of throw for the
    // whole game. Counting from 1, the variants run 1, 0, 1, 0.
    co_await TakeTurn(personageControllers[personageIndex], personageControllers[1 - personageIndex], i % kVariants);
    personageIndex = 1 - personageIndex;
  }

  co_await Seconds(kVerdictPause);
  const int winner = scoreController->GetWinnerIndex();
  for (int line = 0; line < std::ssize(personageControllers); ++line) {
    // The winner's index is a place in the same list that the turns used; on a tie both are glad.
    const bool glad = winner == line || winner == BowlingScoreController::kTie;
    glad ? Rejoice(personageControllers[line]) : Feel(personageControllers[line], ActionsTypes::SAD);
  }
  co_await Seconds(kVerdictSeconds);
  if (!isWishedActivity) FinalActions();
}

Routine BowlingPlaceController::TakeTurn(Doll targetPlayer, Doll opponent, int variant) {
  // Done anew each turn, because a ball that left a doll's hands had its collider switched on
  // again.
  for (const Doll& doll : Prepared()) GearOf(doll)->EnableCollider(false);
  const auto get_ready = [this, opponent] {
    StandFacingLane(opponent);
    FetchBall(opponent);
  };
  // Not awaited, so both dolls walk at once. The opponent fetches her next ball on arriving, while
  // the bowler is busy with her throw.
  opponent->MovementController()->StartMovingTo(waitingPosition->Position(), {this, get_ready});
  co_await Walk(targetPlayer, playingPosition, false, SecondsToWalk(targetPlayer, playingPosition));
  StandFacingLane(targetPlayer);
  co_await WindUp(targetPlayer, variant, kFollowThrough[variant]);
  Roll(targetPlayer);
  // Also left to run by itself: she moves up to wait while the bowler watches the ball.
  Walk(opponent, waitPosition, true, SecondsToWalk(opponent, waitPosition)).Then(this, [opponent] {
    StandFacingLane(opponent);
  });
  co_await WatchThrow(targetPlayer, variant);
  // The skittles are halted before they are counted, so the score is taken from a field at rest.
  StopSkittlesVeelosity();
  Scoring();
  co_await Seconds(kScorePause);
  // Her ball goes back only after the score, and she fetches another when she is next the
  // opponent.
  BackBallOnStartTaker(targetPlayer);
}

float BowlingPlaceController::PlayPhase(Doll bowler, int phase, int variant) {
  return bowler->AnimationController()->PropAnimation(_animationSorting[phase], variant);
}

Routine BowlingPlaceController::WindUp(Doll bowler, int variant, float seconds_after_release) {
  // Returns the given time before the throw clip ends, which is the moment of release: a clip of 2
  // seconds with 0.5 to follow resumes after 1.5.
  co_await Seconds(PlayPhase(bowler, kThrow, variant) - seconds_after_release);
}

Routine BowlingPlaceController::WatchThrow(Doll bowler, int variant) {
  co_await Seconds(PlayPhase(bowler, kWatch, variant));
  co_await Seconds(PlayPhase(bowler, kCheer, variant));
}

void BowlingPlaceController::Roll(Doll bowler) {
  // Must come first, since it clears the force and deactivates the game ball that is activated and
  // pushed below. The skittles of the last throw are set up again here too.
  ResetFieldObjects();
  // When the rack was empty she has no ball of her own, and the game ball rolls all the same.
  if (const Ref<Activity> own = GearOf(bowler)) {
    ballController->SetBallColor(own->Get<BowlingBallController>()->GetBallColor());
    own->GetNode()->Deactivate();
  }
  ballController->GetNode()->Activate();
  ballController->AddForce();
}

void BowlingPlaceController::FetchBall(Doll doll) {
  if (IsPlayerPrepared(doll)) return;
  const Ref<Node> node = ballsMachineTaker->holderController->FreePosition();
  // With the rack empty she goes on without a ball of her own, which Roll allows for.
  if (!node) return;
  const auto ball = node->Get<BowlingBallActivity>();
  Tween::CompleteAll(node);  // it may still be sliding into its slot
  ballsMachineTaker->BreakOff(ball);
  doll->TakerComponent()->SetActivity(ball);
  // Keeps the ball from being touched while she waits her turn with it.
  ball->EnableCollider(false);
}

void BowlingPlaceController::BackBallOnStartTaker(Doll doll) {
  const Ref<Activity> playerBall = GearOf(doll);
  if (!playerBall) return;
  // Roll hid the ball, so it is shown again before it leaves her.
  playerBall->GetNode()->Activate();
  doll->TakerComponent()->BreakOff(playerBall);
  // Only balls of the return machine are rolled back to the rack from here.
  if (playerBall->Get<BowlingBallController>()->IsFromAutomat()) ballsMachineAutomat->MoveBallInMachine(playerBall);
}

void BowlingPlaceController::StopSkittlesVeelosity() {
  for (const auto& skittle : skittles) skittle->StopVelosity();
}

void BowlingPlaceController::Scoring() {
  const auto down = std::ranges::count_if(skittles, [](const auto& skittle) { return skittle->IsShotDown(); });
  scoreController->SetScore(personageIndex, static_cast<int>(down));
}

void BowlingPlaceController::ResetFieldObjects() {
  // One entry sets both the road's position and the ball's radius, so the two always belong
  // together.
  const BallRoadData& road = Random::Pick(ballRoadData);
  roadController->ResetPosition(road.roadPosition);
  ballController->ResetPosition();
  ballController->ResetRadius(road.ballRadius);
  ballController->ResetForce();
  ballController->GetNode()->Deactivate();
  for (const auto& skittle : skittles) skittle->ResetPositionAndRotation();
}

void BowlingPlaceController::OnWishIndicatorCompleted() {
  FinalActions();
  OutPlace();
}

void BowlingPlaceController::Release(Doll doll) {
  // Her walk is stopped before the ball is taken from her, so that no movement left from the game
  // carries her on after her release.
  doll->KillAllMovements();
  BackBallOnStartTaker(doll);
  GamePlace::Release(doll);
}

void BowlingPlaceController::ShowScoreboard(bool show) {
  TVScore->ActivateIf(show);
  TVSimple->ActivateIf(!show);
}

void BowlingPlaceController::TidyField() {
  ShowPlayButton(false);
  ShowScoreboard(false);
  ResetFieldObjects();
}

}  // namespace Location::SportClub
