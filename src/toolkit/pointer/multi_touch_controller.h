// Two fingers pinch one target larger or smaller, and twist it round.
#pragma once

#include "engine/input/gestures.h"
#include "engine/prelude.h"

namespace Additions::Utils {

class MultiTouchController : public Component {
 public:
  AUTHORED(MultiTouchController, Component);

  // With both angles 0 it turns freely.
  void SetTarget(Ref<Node> target, float minScale, float maxScale, float minAngle, float maxAngle);
  void RemoveTarget() { _target = {}; }

 private:
  static constexpr float speed = 0.1f;

  void OnCreated() override;
  bool Answers(const Gesture& gesture) const { return IsLive() && _target && gesture.finger_count >= 2; }
  void Pinch(const Gesture& gesture);
  void Twist(const Gesture& gesture);

  Ref<Node> _target;
  float _minScale = 0, _maxScale = 0, _minAngle = 0, _maxAngle = 0;
};

}  // namespace Additions::Utils
