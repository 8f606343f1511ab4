/*
 * Lets a trap hold a racer for a set time. The trap's trigger finds the racer's handler, and two
 * routines then run side by side: the trap's own, which counts the hold and the rest, and the
 * handler's, which seizes her, moves her and lets go. Only the duration passed to Handle keeps the
 * two in step.
 */
#include "minigames/water/slide/water_traps.h"

#include "engine/animation/clips/clip_player.h"
#include "engine/animation/tween/tween.h"

namespace Game::WaterClub::WaterSlide::Scripts::inline Obstacles {
namespace {

constexpr char _activeState[] = "Active", _disabledState[] = "Disabled";
constexpr float kMountSeconds = 0.25f;

}  // namespace

REGISTER(HoldHandler);
REGISTER(FountainHandler);
REGISTER(WhirlPoolHandler);
REGISTER(Fountain);
REGISTER(WhirlPool);

void HoldHandler::Seize(std::string_view sound, StateType state) {
  FxSoundPlayer::Instance->PlaySound(sound, GetNode()->Position());
  _animationStateMachine->EnterState(state);
  _inputController->IgnoreJumpInput = true;
  _movement->IsMovementAllowed = false;
  _movement->SetVelocity({});
}

// Lifts only the two bans; neither the velocity nor the animation state from before the hold is
// put back here.
void HoldHandler::Release() {
  _inputController->IgnoreJumpInput = false;
  _movement->IsMovementAllowed = true;
}

Routine FountainHandler::Ride(Ref<Node> anchor, float seconds) {
  Seize("SFX_water_acceleration", TypeOf<FountainState>());
  // Remembered before the anchor replaces it, since she must return to it after the ride.
  const Ref<Node> parent = GetNode()->Parent();
  GetNode()->SetParent(anchor);
  _collider->SetEnabled(false);
  Tween::MoveLocal(GetNode(), Vec2(), kMountSeconds);
  co_await Seconds(seconds);
  Release();
  _collider->SetEnabled(true);
  GetNode()->SetParent(parent);
}

Routine WhirlPoolHandler::Whirl(Vec3 center, float seconds) {
  Seize("SFX_whirlpool", TypeOf<WhirlpoolState>());
  Tween::Move(GetNode(), center + _centerOffset, seconds);
  co_await Seconds(seconds);
  Release();
}

void Fountain::OnTriggerEnter(Ref<Collider> other) {
  const auto racer = other->Get<FountainHandler>();
  if (racer && _collider->IsEnabled()) StartRoutine(Spout(racer));
}

Routine Fountain::Spout(Ref<FountainHandler> racer) {
  _animator->CrossFade(_activeState, 0);
  _collider->SetEnabled(false);
  racer->Handle(_parent, _duration);
  co_await Seconds(_duration);
  _animator->Play(_disabledState);
  // With a hold of 3 seconds and a rest of 4, the fountain takes nobody for 7 seconds.
  co_await Seconds(_cooldown);
  _collider->SetEnabled(true);
}

void WhirlPool::OnTriggerEnter(Ref<Collider> other) {
  const auto racer = other->Get<WhirlPoolHandler>();
  if (racer && std::ranges::find(_cooldownHandler, racer) == _cooldownHandler.end()) StartRoutine(Catch(racer));
}

Routine WhirlPool::Catch(Ref<WhirlPoolHandler> racer) {
  _cooldownHandler.push_back(racer);
  racer->Handle(GetNode()->Position(), _duration);
  // One wait covers hold and rest: with 2 and 4 seconds she can be caught anew after 6, though
  // only by entering again.
  co_await Seconds(_duration + _cooldown);
  std::erase(_cooldownHandler, racer);
}

}  // namespace Game::WaterClub::WaterSlide::Scripts::inline Obstacles
