// Runs each test in a process of its own, several side by side, so that run-long statics start fresh and a crash or a
// hang costs one test. Only what failed is printed, then the line "N passed, N failed".
#pragma once

#include <filesystem>
#include <functional>

// `prepare` runs in each test's process before the test, with an empty folder that is removed afterwards.
// Gives the program's exit code.
int RunTestsApart(int argc, char** argv, const std::function<void(const std::filesystem::path& folder)>& prepare);
