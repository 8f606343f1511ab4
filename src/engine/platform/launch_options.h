// The options that the game and the driver have in common.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/device.h"

namespace engine {

class CommandLine;

inline constexpr std::array<std::pair<const char*, NetworkState>, 3> kNetworkNames = {
    {{"none", NetworkState::None}, {"mobile", NetworkState::Mobile}, {"wifi", NetworkState::Wifi}}};

struct LaunchOptions {
  // Language, network, kind of platform and advertisements go straight to Platform as they are read.
  void DeclareOn(CommandLine& command_line);

  std::filesystem::path data_folder;  // for all that is stored; empty for the user's own folders
  IVec2 size{1280, 720};
  std::string scene;  // wanted after start-up, in place of the usual one
};

}  // namespace engine
