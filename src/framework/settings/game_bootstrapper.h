// The game's own first start hook.
#pragma once

#include "engine/platform/application.h"

struct GameBootstrapper {
  static constexpr int kFramesPerSecond = 120;

  static void Initialize() { engine::Application::SetTargetFrameRate(kFramesPerSecond); }
};
