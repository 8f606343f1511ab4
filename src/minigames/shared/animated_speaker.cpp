/*
 * Builds one looping sequence of three beats on the two nodes and keeps it in _sequence, so that a
 * restart or the component's destruction can kill it.
 */
#include "minigames/shared/animated_speaker.h"

namespace Game::DanceClub {

REGISTER(AnimatedSpeaker);

namespace {

constexpr float kStrongSwell = 0.1f, kWeakSwell = 0.05f;
constexpr float kStrongSeconds = 0.1f, kStrongBackSeconds = 0.2f, kRestSeconds = 0.25f, kWeakSeconds = 0.1f;

}  // namespace

void AnimatedSpeaker::StartAnimation(float t) {
  _sequence.Kill();
  // A beat killed halfway leaves the nodes stretched, so both return to full size before the next
  // sequence starts.
  _root->SetLocalScale(1);
  _circle->SetLocalScale(1);
  // At 0.5 the strong beat swells by 0.05: the body goes to 0.95 by 1.05, the membrane to 1.05
  // both ways.
  t = Saturate(t);
  const auto beat = [this](Sequence sequence, float swell, float out, float back) {
    return sequence.Append(Tween::Scale(_root, Vec3(1 - swell, 1 + swell, 0), out))
        .Join(Tween::Scale(_circle, Vec3(1 + swell, 1 + swell, 0), out))
        .Append(Tween::Scale(_root, 1, back))
        .Join(Tween::Scale(_circle, 1, back));
  };
  Sequence sequence(this);
  beat(sequence, kStrongSwell * t, kStrongSeconds, kStrongBackSeconds).Wait(kRestSeconds);
  beat(sequence, kWeakSwell * t, kWeakSeconds, kWeakSeconds);
  beat(sequence, kWeakSwell * t, kWeakSeconds, kWeakSeconds);
  sequence.Loops(kForever);
  _sequence = sequence;
}

}  // namespace Game::DanceClub
