// A loudspeaker that pulses to an endless beat, one strong and two weak, as strong as it is told.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/prelude.h"

namespace Game::DanceClub {

class AnimatedSpeaker : public Component {
 public:
  AUTHORED(AnimatedSpeaker, Component, _root, _circle);

  // From 0, standing still, to 1, the full beat; starting again begins from rest.
  void StartAnimation(float t);
  void ApplyAnimationAmplitude(float t) { StartAnimation(t); }

 private:
  void OnDestroyed() override { _sequence.Kill(); }

  Ref<Node> _root;    // the body, which squashes
  Ref<Node> _circle;  // the membrane, which swells
  Sequence _sequence;
};

}  // namespace Game::DanceClub
