/*
 * Builds a looping tween of beats around the scale stored at creation.
 */
#include "toolkit/components/icon_pulsation.h"

namespace ConeGame {

REGISTER(IconPulsationAnimation);

Sequence IconPulsationAnimation::AppendBeats(const Sequence& sequence, Ref<Node> node, Vec3 rest, float target,
                                             float step) {
  for (int beat = 0; beat < 3; ++beat) {
    sequence.Append(Tween::Scale(node, rest * target, step)).Append(Tween::Scale(node, rest, step));
  }
  return sequence;
}

void IconPulsationAnimation::StartAnimation() {
  _animSequence.Kill();
  // A restart in mid-beat would otherwise begin from a swollen icon.
  GetNode()->SetLocalScale(_rest);
  // With the default timings a round lasts 6 + 6 * 0.25 + 2 = 9.5 seconds.
  _animSequence = AppendBeats(Sequence(this).Wait(_startDelay), GetNode(), _rest, _targetScale, _durationPulsation)
                      .Wait(_durationDelay)
                      .Loops(setLoops)
                      .RealTime();
}

}  // namespace ConeGame
