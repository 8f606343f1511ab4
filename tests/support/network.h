// For tests in the game's own process that wait for a real server.
#pragma once

#include <chrono>
#include <thread>

#include "support/support.h"

// Runs frames, giving other threads their time, and ends the test when the condition never comes to hold.
inline void RunUntil(const std::function<bool()>& condition) {
  using namespace std::chrono;
  for (const auto give_up = steady_clock::now() + 30s; !condition(); std::this_thread::sleep_for(1ms)) {
    if (steady_clock::now() > give_up) throw std::runtime_error("gave up waiting");
    RunFrames();
  }
}
