// The driver's command line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/launch_options.h"
#include "engine/platform/settings.h"

namespace drive {

struct Options {
  // Exits on a mistake, and after --help or --version.
  static Options Parse(int argc, char** argv);

  engine::LaunchOptions launch;
  int seed = 1;
  int frames_per_second = 60;
  engine::Settings::Values settings;
  std::vector<std::filesystem::path> more_content;
  bool draw = false, window = false, validate = false;
};

}  // namespace drive
