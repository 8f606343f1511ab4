/*
 * Builds looping tweens that swell a node to 1.2 and then 1.1 times its base size, returning to
 * that size after each swell. Three users share this beat and differ in whether the wait comes
 * before or after it.
 */
#include "toolkit/components/pulses.h"

#include "framework/pause/pause_manager.h"

namespace {

constexpr float kStepSeconds = 0.2f;

Sequence WithBeat(const Sequence& sequence, Ref<Node> node, Vec3 scale, float step_seconds = kStepSeconds) {
  for (const float swell : {1.2f, 1.f, 1.1f, 1.f}) sequence.Append(Tween::Scale(node, scale * swell, step_seconds));
  return sequence;
}

}  // namespace

namespace Game::Scripts::Components {

REGISTER(PulsingEffect);
REGISTER(PulseAnimationComponent);

void PulsingEffect::OnEnabled() {
  // Beats scale from the size stored at creation, so a half-swollen node doesn't grow further when
  // enabled again.
  _sequence =
      WithBeat(Sequence(this).Wait(_interval).Call(this, [this] { OnStart(); }), GetNode(), _scale).Loops(kForever);
}

void PulseAnimationSequence::CreateSequence() {
  KillSequence();
  _sequence = WithBeat(Sequence(_target), _target, _defaultScale, _duration).Wait(_pulseInterval).Loops(kForever);
}

void PulseAnimationSequence::KillSequence() {
  if (!_sequence.IsActive()) return;
  _sequence.Kill();
  _target->SetLocalScale(_defaultScale);
}

}  // namespace Game::Scripts::Components

namespace CustomShop {

REGISTER(PulsePauseManager);

Routine PulsePauseManager::WaitAndPulse() {
  constexpr float kDelay = 1, kRest = 2;
  co_await Until([due = Clock::RealNow() + kDelay] { return Clock::RealNow() >= due || PauseManager::IsPaused(); });
  // Disabling stops only the wait, so a beat from an earlier enabling may still run and would
  // compete for the scale.
  _sequence.Kill();
  _sequence = WithBeat(Sequence(this), GetNode(), Vec3(1)).Wait(kRest).Loops(kForever).RealTime();
  if (!PauseManager::IsPaused()) Log::Info("Show Tooltip now.");
}

}  // namespace CustomShop
