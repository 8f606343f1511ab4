/*
 * Carries a jump from the input event to the landing. InputController asks JumpCondition and
 * starts the jump; Jump then copies the animation's progress into an observable value at each
 * physics step, and the collider handler and the movement mediator follow that value through their
 * curves. Leaving the animation state calls Land, which restores collisions and raises OnComplete,
 * where both followers settle their own part.
 */
#include "minigames/water/slide/jump.h"

namespace Game::WaterClub::WaterSlide::Scripts::inline JumpSystem {
namespace {

constexpr float kLandingSpeedSeconds = 0.5f;

}  // namespace

REGISTER(Jump);
REGISTER(JumpProcessColliderHandler);
REGISTER(JumpToMovementMediator);
REGISTER(InputController);

void Jump::ActivateJump() {
  _animationStateMachine->Enter<JumpState>();
  if (!_jumpState->IsPlaying()) return;  // refused after the finish: nothing would ever end this jump
  FxSoundPlayer::Instance->PlaySound("SFX_water_jump", GetNode()->Position());
  _normalizedJumpProcess->SetValue(0);
  _isJumping = true;
  DisableCollisions();
  OnStart();
}

void Jump::OnPhysicsStep() {
  if (_isJumping) _normalizedJumpProcess->SetValue(_jumpState->Progress());
}

void Jump::Land() {
  // Cleared before OnComplete, so listeners already see the jump as over.
  _isJumping = false;
  EnableCollisions();
  OnComplete();
}

void Jump::SetCollisions(bool meet) {
  // When the player jumps, her layer stops meeting the enemy, bonus and obstacle layers, while the
  // enemy still meets bonuses and obstacles.
  const Layer own = GetNode()->GetLayer(), rival = own == Layers::Player() ? Layers::Enemy() : Layers::Player();
  for (const Layer other : {rival, Layers::Bonus(), Layers::Obstacle()}) Physics::SetLayersMeet(own, other, meet);
}

bool JumpCondition::IsCanJump(const Jump& jump) {
  if (jump.IsJumping()) return false;
  const auto near = Physics::Overlapping(Convex::CapsuleIn(jump.GetNode()->Position(), CapsuleSize, 0),
                                         {Layers::Player(), Layers::Enemy()});
  // The jumper's own solid collider is among those found, so one is allowed and a second means the
  // rival is too close.
  return std::ranges::count_if(near, [](const Ref<Collider>& each) { return !each->IsTrigger(); }) < 2;
}

void JumpProcessColliderHandler::OnCreated() {
  _defaultOffset = _collider->Offset();
  _jump->NormalizedJumpProcess().OnChanged().Add(this, [this](float progress) {
    _collider->SetOffset({_collider->Offset().x, _colliderYOffsetCurve.At(progress)});
  });
  _jump->OnComplete.Add(this, [this] { _collider->SetOffset(_defaultOffset); });
}

void JumpToMovementMediator::OnCreated() {
  _jump->OnStart.Add(
      this, [this] { _jump->NormalizedJumpProcess().OnChanged().Add(this, &JumpToMovementMediator::FollowCurve); });
  _jump->OnComplete.Add(this, [this] {
    _jump->NormalizedJumpProcess().OnChanged().Remove(this, &JumpToMovementMediator::FollowCurve);
    // Holds the curve's end value briefly before the default returns: a base of 5 and an end of
    // 1.2 give 6 for half a second. This also replaces whatever time a speed pad had left.
    _movementMultiplierModifier->Modify(MultiplierAt(1), kLandingSpeedSeconds);
  });
}

float JumpToMovementMediator::MultiplierAt(float progress) const {
  // Multiplies the value last given to Modify, not TargetMultiplier, which FollowCurve overwrites;
  // using that would compound the curve at every change.
  return _movementMultiplierModifier->TargetMultiplierFromModify() * _multiplierCurve.At(progress);
}

void InputController::Initialize(Ref<IInputSystem> inputSystem) {
  _movement->Initialize(inputSystem);
  inputSystem->OnJump.Add(this, [this] {
    if (!IgnoreJumpInput && JumpCondition::IsCanJump(*_jump)) _jump->ActivateJump();
  });
}

}  // namespace Game::WaterClub::WaterSlide::Scripts::inline JumpSystem
