// What nearly every test needs. Each test runs in a process of its own, with the game's content mounted, an empty
// world, stored settings only in memory and a simulated device. It fails on any logged error that it did not expect.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/prelude.h"
#include "support/test_folder.h"

inline constexpr double kTestFrameSeconds = 1.0 / 60;

void RunFrames(int count = 1, double seconds_each = kTestFrameSeconds);
void RunSeconds(double seconds);

// Call it beforehand: from now on errors that contain `part` are allowed, and at least one must come.
void ExpectError(std::string part);

// The names of what the driver would report as events of that kind ("sound", "animation", "log"...), in order.
std::vector<std::string> Recorded(std::string_view kind);

// Loads a list of nodes as the scene "Test", in place of the present one. Names in it are resolved as from `folder`.
void LoadTestScene(std::string_view yaml, std::string_view folder = "");

// For tests/main.cpp.
void PrepareTest(const std::filesystem::path& folder);
