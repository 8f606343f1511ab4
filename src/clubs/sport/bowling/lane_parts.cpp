/*
 * Gives the bowling lane its moving and scoring parts. The ball and the skittles record where they
 * stand on creation, and their resets halt the body and return it there, so that no motion carries
 * over into the next throw. A skittle counts as down by its angle alone, and the scoreboard keeps
 * running totals that decide the winner.
 */
#include "clubs/sport/bowling/lane_parts.h"

#include "engine/animation/tween/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "engine/render/text/world_text.h"
#include "media/audio/location_sounds.h"

namespace Location::SportClub {

REGISTER(BowlingBallGameController);
REGISTER(BowlingBallRoadController);
REGISTER(SkittleController);
REGISTER(BowlingScoreController);
REGISTER(ActivityGameButtonStartController);

namespace {

constexpr float kFallenDegrees = 80;
constexpr int kSkittleSound = 2;
constexpr float kButtonScale = 2, kButtonSeconds = 0.2f;

}  // namespace

void BowlingBallGameController::OnCreated() { startPosition = GetNode()->LocalPosition(); }

// The negative x sends the ball left. The strength is the one last drawn by `ResetForce`, so a
// throw without a new draw repeats it.
void BowlingBallGameController::AddForce() { Get<Body>()->AddImpulse({-force, 0}); }

void BowlingBallGameController::ResetPosition() {
  Get<Body>()->Halt();
  GetNode()->SetLocalPosition(startPosition);
}

void BowlingBallGameController::ResetRadius(float radius) { Get<CircleCollider>()->SetRadius(radius); }

void BowlingBallGameController::SetBallColor(Color color) { ballSpriteRenderer->color = color; }

void BowlingBallRoadController::ResetPosition(float position) {
  GetNode()->SetLocalPosition(Vec2(GetNode()->LocalPosition().x, position));
}

void SkittleController::OnCreated() {
  startPosition = GetNode()->LocalPosition();
  startRotation = GetNode()->LocalAngles();
}

void SkittleController::ResetPositionAndRotation() {
  StopVelosity();
  GetNode()->SetLocalPosition(startPosition);
  GetNode()->SetLocalAngles(startRotation);
}

void SkittleController::StopVelosity() { Get<Body>()->Halt(); }

// The absolute value lets a fall to either side count: a turn of -85 degrees is down, one of 79 is
// not.
bool SkittleController::IsShotDown() const { return std::abs(TurnBetween(0, GetNode()->Angle())) >= kFallenDegrees; }

// Replaces the velocity instead of adding to it, so neither distance nor earlier motion matters.
// An offset of (3, 4) with force 3 gives (1.8, 2.4).
void SkittleController::AddForce(Ref<Node> collisionObject) {
  Get<Body>()->velocity = Normalized(Vec2(GetNode()->Position() - collisionObject->Position())) * force;
}

void SkittleController::OnCollisionEnter(const Contact& contact) {
  if (!contact.other->GetNode()->HasTag("Ball")) return;
  LocationSounds::PlayActionSound(ActionsTypes::HIT_BALL, kSkittleSound, false, false);
}

// Shows the sum, not the last throw: 7 and then 2 reads 9. An index without a text line is
// ignored.
void BowlingScoreController::SetScore(int indexPlayer, int score) {
  if (indexPlayer < 0 || indexPlayer >= std::ssize(players)) return;
  players[indexPlayer]->text = std::to_string(scores.at(indexPlayer) += score);
}

void BowlingScoreController::ClearScore() {
  scores = {};
  for (const Ref<WorldText>& line : players) line->text = "0";
}

int BowlingScoreController::GetWinnerIndex() const {
  if (scores[0] == scores[1]) return kTie;
  return scores[0] > scores[1] ? 0 : 1;
}

void ActivityGameButtonStartController::Action() {
  OnTapEvent();
  Show(false);
}

void ActivityGameButtonStartController::Show(bool show) {
  // Ends a scaling still under way, which would otherwise compete with the new one after a quick
  // change.
  Tween::KillAll(GetNode());
  Tween::Scale(GetNode(), show ? kButtonScale : 0, kButtonSeconds);
}

}  // namespace Location::SportClub
