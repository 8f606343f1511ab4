// Moves a number or a vector to a target at an even speed, and reports it in every frame:
//   StartRoutine(DoSmoothInstruction(0, 1, 0.5f, {this, &Lamp::SetGlow}).SetLoop(2, true).Run());
#pragma once

#include "framework/framework.h"

namespace QEL {

class DoSmoothInstruction {
 public:
  DoSmoothInstruction(Vec3 from, Vec3 to, float duration, Callback<Vec3> onChange);
  DoSmoothInstruction(float from, float to, float duration, Callback<float> onChange);

  DoSmoothInstruction& OnComplete(const Callback<>& action);
  DoSmoothInstruction& SetUnscaleTime(bool unscale);
  // That many runs in all; a negative number never ends. Like a yo-yo, every other run goes back.
  DoSmoothInstruction& SetLoop(int loopCount, bool yoyo = false);
  // From the target back to the start.
  DoSmoothInstruction& From();

  // The routine has a copy of its own.
  Routine Run() const { return Play(*this); }

 private:
  static Routine Play(DoSmoothInstruction move);
  bool Step();

  Vec3 startValue, current, target;
  float _speed;
  bool unscaledTime = false, likeYoyo = false;
  int _runs_left = 0;
  Event<> _complete;
  Callback<float> _change_float;
  Callback<Vec3> _change_vector;
};

}  // namespace QEL
