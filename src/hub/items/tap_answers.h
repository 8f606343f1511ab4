// What a club does with a tap on a thing that has no answer of its own, a chair, a mirror, a pool or a bin: the thing
// wobbles a little and knocks softly, with the sound of its club. A thing busy with a doll, a touch that carries
// something, and what answers fingers by itself are left alone.
#pragma once

#include "engine/animation/tween/tween.h"
#include "model/location_type.h"
#include "toolkit/patterns/subscriber.h"

namespace Location {

class TapAnswers : public Subscriber {
 public:
  AUTHORED(TapAnswers, Subscriber, seconds, reach, volume);

  // The length of the wobble, how far in world units its edges move, and how loud the knock is.
  float seconds = 0.45f;
  float reach = 0.16f;
  float volume = 0.7f;

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void OnTapUnanswered(const std::vector<Ref<Node>>& inFront);
  void Answer(Ref<Node> thing);
  // A finger that takes up what still wobbles, as the water gun to aim it, has it as it stood.
  void SettleTouched();

  struct Wobble {
    Ref<Node> thing;
    Tween turn, squash;
  };
  LocationType _club = LocationType::NONE;
  std::vector<Wobble> _wobbles;
  Ref<Node> _pressedOn;  // the thing drawn where the finger came down
};

}  // namespace Location
