// The order of a frame. Each part of the engine hangs its work on a phase; the loop knows none of them.
#pragma once

#include "engine/core/macros.h"

namespace engine {

enum class Phase {
  Platform,  // results from outside: downloads, the operating system
  SceneLoading,
  FirstFrameHooks,

  // Repeated for each physics step that is due.
  PhysicsHooks,
  PhysicsTweens,
  Simulation,  // with its contacts
  PhysicsRoutines,

  Input,
  Sound,  // playheads advance and completions fire
  FrameHooks,
  Tweens,
  Routines,
  Clips,
  Skeletons,
  LateHooks,
  Layout,
  Effects,  // particles, trails, followers: whatever only trails behind the play
  Visibility,
  Drawing,
  EndOfFrameRoutines,
  Destruction,
};

// Advances the clocks and runs every phase once.
void RunFrame(double real_seconds);

// Systems of one phase run in the order of their names.
bool AddFrameSystem(Phase phase, const char* name, void (*system)());

}  // namespace engine

// In a .cpp file: FRAME_SYSTEM(Phase::Tweens, AdvanceTweens);
#define FRAME_SYSTEM(phase, function) \
  [[maybe_unused]] static const bool ENGINE_UNIQUE(kFrameSystem) = ::engine::AddFrameSystem(phase, #function, function)
