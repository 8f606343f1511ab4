/*
 * Moves the doll along a height curve in physics steps and sorts her contacts with pillows into
 * landings and hits. Jump announces its start and end by events, which the particle and collider
 * helpers here listen to, while CollisionChecker raises exactly one of its two events per pillow
 * contact. The shadow follows separately, through its own trigger and the doll's height.
 */
#include "minigames/sport/stack_jump/jump.h"

#include <algorithm>

#include "engine/animation/tween/tween.h"
#include "minigames/sport/stack_jump/audio_materials.h"

namespace Game::SportClub::StackJump::Scripts {

REGISTER(Jump);
REGISTER(CollisionChecker);
REGISTER(CollisionCheckerSounds);
REGISTER(IgnoreCollisionInMegaJump);
REGISTER(PlayJumpParticle);
REGISTER(ShadowTransfer);

// One such contact is enough. A normal 20 degrees off upright has y = 0.94 and is a landing; at 45
// degrees it is 0.71 and a hit.
constexpr float kLeastUpwardOfLanding = 0.866f;  // a normal within 30 degrees of straight up
constexpr float kShadowAboveTile = 0.51f, kShadowFadeSeconds = 0.4f;

void Jump::ActivateJump() {
  NormalizedJumpProcess = 0;
  IsJumping = true;
  JumpStartPosition = Transform->Position();
  // Raised last, so listeners find the jump already under way.
  OnStart();
}

void Jump::StopJumping(bool callback) {
  // IsJumping is cleared before the event, so OnComplete comes at most once per jump and a
  // listener may start another. Without the callback the jump ends silently where she is.
  if (std::exchange(IsJumping, false) && callback) OnComplete();
}

void Jump::OnPhysicsStep() {
  if (!IsJumping) return;
  // With 2 seconds and steps of 0.02 each step adds 0.01. Saturate caps the sum at exactly 1,
  // which the comparison below relies on.
  NormalizedJumpProcess = Saturate(NormalizedJumpProcess + Clock::Delta() / Seconds());
  // Worked out from the start position each time, so no error adds up, and x and z stay as they
  // were at take-off.
  Transform->SetPosition(JumpStartPosition + Vec3(0, JumpCurve.At(NormalizedJumpProcess) * JumpHeight, 0));
  if (const Ref<Body> body = Transform->Get<Body>()) body->velocity = {};  // or gravity would build up under the curve
  if (NormalizedJumpProcess == 1) StopJumping(true);
}

void CollisionChecker::OnCollisionEnter(const Contact& contact) {
  const Ref<Tile> tile = contact.other_node->Get<Tile>();
  if (!tile) return;
  const bool landed = std::ranges::any_of(
      contact.points, [](const ContactPoint& point) { return point.normal.y >= kLeastUpwardOfLanding; });
  (landed ? OnLanded : OnHit).Raise(tile);
}

void CollisionCheckerSounds::OnCreated() {
  _collisionChecker->OnLanded.Add(this, [] { AudioMaterials::PlayOneOf(AudioMaterials::Landing); });
  _collisionChecker->OnHit.Add(this, [] { AudioController::PlaySound(AudioMaterials::PILLOW_HIT); });
}

void IgnoreCollisionInMegaJump::OnCreated() {
  _jump->OnStart.Add(this, [this] {
    _collider2D->SetEnabled(false);
    // Counted in physics time, as the jump itself is, so that the two keep pace.
    Tween::After(this, _delayForActivateCollider, [this] { _collider2D->SetEnabled(true); }).PhysicsTime();
  });
}

void PlayJumpParticle::OnCreated() {
  _jump->OnStart.Add(this, [this] { Tween::After(_particleSystem, _delay, &Particles::Play); });
}

void ShadowTransfer::OnTriggerEnter(Ref<Collider> other) {
  const Ref<Tile> tile = other->Get<Tile>();
  if (!tile) return;
  _sortingGroup->order = tile->SortingOrder() + 1;
  // Only the height follows the pillow; the shadow keeps its own x.
  GetNode()->SetPosition(Vec2(GetNode()->Position().x, tile->GetNode()->Position().y + kShadowAboveTile));
  _spriteRenderer->color.a = 0;
  Tween::Fade(_spriteRenderer, _targetAlpha, kShadowFadeSeconds);
}

void ShadowTransfer::OnFrame() {
  if (!Target) return;
  const float height = Target->Position().y - GetNode()->Position().y;
  const float range = TrackingTargetMinYDistance - TrackingTargetMaxYDistance;
  // The range is negative by default, 0 - 3, which turns the scale round: height 0 gives 1 and
  // full size, 1.5 gives 0.5 and size 0.7, 3 or more gives 0 and size 0.4.
  const float nearness = range == 0 ? 0 : Saturate((height - TrackingTargetMaxYDistance) / range);
  _shadow->SetLocalScale(Lerp(MinSize, MaxSize, nearness));
}

}  // namespace Game::SportClub::StackJump::Scripts
