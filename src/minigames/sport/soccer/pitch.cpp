/*
 * Turns ball contacts at a goal into a sound, a shake and a goal event, and plays the match's
 * bursts on request. A ball entering the trigger shudders the goal and then raises
 * OnGoalRegistered with the goal's owner. A ball striking the frame shudders it without
 * registering anything.
 */
#include "minigames/sport/soccer/pitch.h"

#include "engine/render/particles/particles.h"
#include "media/audio/audio_controller.h"

namespace Game::SportClub::Soccer::Scripts {
namespace {

constexpr Vec3 kShakeStrength{0.05f, 0.05f, 0};
constexpr float kShakeSeconds = 0.25f, kShakeRate = 20;

}  // namespace

REGISTER(SoccerGoal);
REGISTER(Environment);
REGISTER(GoalEffector);

void SoccerGoal::OnCreated() {
  _goalChecker->OnEnter.Add(this, &SoccerGoal::OnEntered);
  _collision->OnEnter.Add(this, &SoccerGoal::OnFrameHit);
}

void SoccerGoal::OnEntered(Ref<Collider> other) {
  if (EntityOf(other) != Entities::Ball) return;
  Shudder();
  OnGoalRegistered(_owner);
}

void SoccerGoal::OnFrameHit(const Contact& contact) {
  if (EntityOf(contact.other) == Entities::Ball) Shudder();
}

void SoccerGoal::Shudder() {
  AudioController::PlaySound(AudioMaterials::BallSounds::CROSSBAR_BALL_HIT);
  // Ends the previous shake before the next one starts on the same node, so two shakes never drive
  // one scale together.
  _shakeTween.Complete();
  _shakeTween = Tween::ShakeScale(GetNode(), kShakeStrength, kShakeSeconds, kShakeRate);
}

void GoalEffector::PlayBallHitParticle(Vec3 position) {
  _ballHitParticle->GetNode()->SetPosition(position);
  _ballHitParticle->Play();
}

void GoalEffector::PlayPlayerWinParticles() {
  for (const Ref<Particles>& effect : _playerWinParticles) effect->Play();
}

void GoalEffector::PlayEnemyWinParticles() {
  for (const Ref<Particles>& effect : _enemyWinParticles) effect->Play();
}

}  // namespace Game::SportClub::Soccer::Scripts
