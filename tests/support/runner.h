// Runs each test in a process of its own, several side by side, so that run-long statics start fresh and a crash or a
// hang costs one test. Only what failed is printed, and kept (see FailureFile), then the line "N passed, N failed".
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

// What a failed test leaves for whoever looks into it afterwards, by the test's full name ("Suite.Test"): its whole
// output (".log") and any pictures of the screen that it took (".png"). Those of passing tests are not kept.
std::filesystem::path FailureFile(std::string_view test, std::string_view extension);

// `prepare` runs in each test's process before the test, with an empty folder that is removed afterwards.
// Gives the program's exit code.
int RunTestsApart(int argc, char** argv, const std::function<void(const std::filesystem::path& folder)>& prepare);
