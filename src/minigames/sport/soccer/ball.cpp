/*
 * Kicks and places the ball, and keeps its landing sound, squeeze release and shadow up to date.
 * Trigger events maintain the zone's list, which the stuck solver reads on physics steps; it then
 * pushes through Ball::Kick, so its pushes get the usual sound and particles.
 */
#include "minigames/sport/soccer/ball.h"

#include "engine/render/particles/particles.h"
#include "engine/render/sprite.h"
#include "media/audio/audio_controller.h"

namespace Game::SportClub::Soccer::Scripts {
namespace {

using Sounds = AudioMaterials::BallSounds;
constexpr float kHitVolume = 1.3f;

}  // namespace

REGISTER(GroundChecker);
REGISTER(Ball);
REGISTER(BallLandingSoundPlayer);
REGISTER(EntityZone);
REGISTER(BallStuckSolver);
REGISTER(Shadow);

void Ball::Kick(Vec2 force) {
  AudioController::PlaySound(Random::Pick(Sounds::BallHits), StreamGroup::FX, kHitVolume);
  _body->AddForce(force);
  _particleSystem->Play();
}

void Ball::RespawnAt(Vec3 position) {
  // Stopped first, so that the ball does not carry its old speed to the new place.
  _body->Halt();
  GetNode()->SetPosition(position);
}

void BallLandingSoundPlayer::OnPhysicsStep() {
  const bool grounded = _groundChecker->IsGrounded();
  // The exchange stores the new state and yields the old one, so only the step from air to ground
  // sounds and a resting ball stays silent.
  if (!std::exchange(_isPrevGrounded, grounded) && grounded)
    AudioController::PlaySound(Random::Pick(Sounds::BallLandings));
}

void EntityZone::OnTriggerEnter(Ref<Collider> other) {
  if (const auto entity = EntityOf(other)) _entities.push_back(*entity);
}

void EntityZone::OnTriggerExit(Ref<Collider> other) {
  const auto inside = std::ranges::find(_entities, EntityOf(other));
  // Erases a single entry: an entity that entered with two colliders is still held after one
  // leaves.
  if (inside != _entities.end()) _entities.erase(inside);
}

void BallStuckSolver::OnPhysicsStep() {
  if (!Holds(Entities::Player) || !Holds(Entities::Enemy)) return;
  _ball->Kick(Random::Float() < 0.5f ? _forceVectorFrom : _forceVectorTo);
}

void Shadow::OnLateFrame() {
  const Vec3 target = _target->Position();
  // 0 on the floor, 1 at _maxYDistance or beyond. With a floor at 0 and a distance of 4, a target
  // at height 1 gives 0.25, and the default alphas then give 0.3125. A distance of zero skips the
  // division and keeps the shadow at its largest.
  const float height = _maxYDistance > 0 ? Saturate(std::abs(target.y - _floorYPosition) / _maxYDistance) : 0;
  GetNode()->SetAngle(0);
  GetNode()->SetPosition(Vec3(target.x, _floorYPosition, target.z) + _offset);
  GetNode()->SetLocalScale(glm::mix(_maxScale, _minScale, height));
  _shadowSpriteRenderer->color.a = Lerp(_maxAlpha, _minAlpha, height);
}

}  // namespace Game::SportClub::Soccer::Scripts
