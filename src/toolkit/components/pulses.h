// A double beat that draws a child's eye to a button, in three manners.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/prelude.h"

namespace Game::Scripts::Components {

// Waits, then beats. Disabled, it stays at whatever size it had reached.
class PulsingEffect : public Component {
 public:
  AUTHORED(PulsingEffect, Component, _interval);

  Event<> OnStart;  // of each beat

 private:
  void OnCreated() override { _scale = GetNode()->LocalScale(); }
  void OnEnabled() override;
  void OnDisabled() override { _sequence.Kill(); }

  float _interval = 3;
  Vec3 _scale;
  Tween _sequence;
};

// Beats, then waits. Killing it restores the size.
class PulseAnimationSequence {
 public:
  PulseAnimationSequence(Ref<Node> target, Vec3 defaultScale, float duration, float pulseInterval)
      : _target(target), _defaultScale(defaultScale), _duration(duration), _pulseInterval(pulseInterval) {}

  void CreateSequence();
  void KillSequence();
  Tween GetSequence() const { return _sequence; }

 private:
  Ref<Node> _target;
  Vec3 _defaultScale;
  float _duration, _pulseInterval;
  Tween _sequence;
};

class PulseAnimationComponent : public Component {
 public:
  AUTHORED(PulseAnimationComponent, Component, _pulseInterval, _duration);

 private:
  void OnCreated() override {
    _pulseAnimationSequence.emplace(GetNode(), GetNode()->LocalScale(), _duration, _pulseInterval);
  }
  void OnEnabled() override { _pulseAnimationSequence->CreateSequence(); }
  void OnDisabled() override { _pulseAnimationSequence->KillSequence(); }

  float _pulseInterval = 2, _duration = 0.2f;
  std::optional<PulseAnimationSequence> _pulseAnimationSequence;
};

}  // namespace Game::Scripts::Components

namespace CustomShop {

// Starts after a second, or at once in a pause, and then beats in real time for as long as its node lives.
class PulsePauseManager : public Component {
 public:
  AUTHORED(PulsePauseManager, Component);

 private:
  void OnEnabled() override { RestartRoutine(_wait, WaitAndPulse()); }
  void OnDisabled() override { _wait.Stop(); }
  Routine WaitAndPulse();

  RoutineHandle _wait;
  Tween _sequence;
};

}  // namespace CustomShop
