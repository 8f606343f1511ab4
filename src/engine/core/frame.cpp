/*
 * Advances the clock once per frame, then runs the registered systems by phase, with the physics
 * phases repeated as often as the elapsed game time demands.
 */
#include "engine/core/frame.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// After a hitch the game slows down rather than leaps.
constexpr double kLongestFrame = 1.0 / 3;

struct System {
  Phase phase;
  std::string_view name;
  void (*run)();
};

std::vector<System>& Systems() {
  static std::vector<System> systems;
  return systems;
}

void RunPhases(Phase first, Phase last) {
  // A system must not add another from here, as growing the vector would invalidate this loop.
  for (const System& system : Systems()) {
    if (system.phase >= first && system.phase <= last) Guarded({}, system.name, system.run);
  }
}

}  // namespace

bool AddFrameSystem(Phase phase, const char* name, void (*system)()) {
  Systems().push_back({phase, name, system});
  // Sorting by name within a phase makes the order independent of which source file registers
  // first.
  std::ranges::stable_sort(Systems(), {}, [](const System& s) { return std::tuple(s.phase, s.name); });
  return true;
}

void RunFrame(double real_seconds) {
  static double unsimulated = 0;
  const double seconds = std::min(real_seconds, kLongestFrame) * Clock::_scale;
  ++Clock::_frame;
  Clock::_real_delta = static_cast<float>(real_seconds);
  Clock::_real_now += real_seconds;
  Clock::_delta = static_cast<float>(seconds);
  Clock::_now += seconds;

  RunPhases(Phase::Platform, Phase::FirstFrameHooks);
  Clock::_in_physics_step = true;
  // The remainder carries over: if the step were 0.02, a frame of 0.05 would run two and leave
  // 0.01. The tolerance lets a sum that rounding left a hair short still count.
  for (unsimulated += seconds; unsimulated >= kPhysicsStep - kTimeTolerance; unsimulated -= kPhysicsStep) {
    RunPhases(Phase::PhysicsHooks, Phase::PhysicsRoutines);
  }
  Clock::_in_physics_step = false;
  RunPhases(Phase::Input, Phase::Destruction);
}

}  // namespace engine
