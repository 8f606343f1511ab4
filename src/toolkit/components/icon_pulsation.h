// A beat that comes back to an icon now and then, in real time, for a child who has not noticed it yet.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/prelude.h"

namespace ConeGame {

// Waits, beats three times and rests, `setLoops` times or for ever. Stopped, it stays where it stands.
class IconPulsationAnimation : public Component {
 public:
  AUTHORED(IconPulsationAnimation, Component, _targetScale, _durationPulsation, _startDelay, _durationDelay, setLoops);
  BINDABLE(StartAnimation, StopAnimation);

  void StartAnimation();
  void StopAnimation() { _animSequence.Kill(); }
  bool IsPulsing() const { return _animSequence.IsPlaying(); }

  // Six steps between the rest scale and `target` times it, ending at rest.
  static Sequence AppendBeats(const Sequence& sequence, Ref<Node> node, Vec3 rest, float target, float step);

 private:
  void OnCreated() override { _rest = GetNode()->LocalScale(); }
  void OnDestroyed() override { StopAnimation(); }

  float _targetScale = 1.2f;
  float _durationPulsation = 0.25f;
  float _startDelay = 6;
  float _durationDelay = 2;
  int setLoops = kForever;
  Vec3 _rest{1};
  Tween _animSequence;
};

}  // namespace ConeGame
