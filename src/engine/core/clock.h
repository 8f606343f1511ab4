// The game's two clocks, in seconds. Game time follows the time scale; real time goes on while the game is paused.
// Both move only when a frame begins, so the same frame lengths give the same play.
#pragma once

#include <cstdint>

namespace engine {

inline constexpr float kPhysicsStep = 0.02f;
// A span counts as over this much early, so that rounding never costs a frame.
// Whatever must end no later than a routine's wait (a tween, say) allows at least as much.
inline constexpr double kTimeTolerance = 1e-5;

class Clock {
 public:
  // The length of this frame; inside a physics step, the step.
  static float Delta() { return _in_physics_step ? kPhysicsStep : _delta; }
  static float RealDelta() { return _real_delta; }
  static double Now() { return _now; }
  static double RealNow() { return _real_now; }
  static int64_t Frame() { return _frame; }
  static bool InPhysicsStep() { return _in_physics_step; }

  // 0 pauses game time and physics. Takes effect with the next frame.
  static float Scale() { return _scale; }
  static void SetScale(float scale) { _scale = scale > 0 ? scale : 0; }

 private:
  friend void RunFrame(double real_seconds);

  static inline float _delta = 0, _real_delta = 0, _scale = 1;
  static inline double _now = 0, _real_now = 0;
  static inline int64_t _frame = 0;
  static inline bool _in_physics_step = false;
};

}  // namespace engine
