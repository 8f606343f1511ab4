// The log, the journal of things that happened, and the boundary at which failures stop.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/data.h"
#include "engine/core/object.h"

namespace engine {

// What a watcher outside the game can notice: "scene", "sound", "animation", "analytics", "vibration", "log".
// Nothing is kept; with no listener, recording costs nothing. Main thread only.
class Journal {
 public:
  using Listener = std::function<void(std::string_view kind, std::string_view name, const Data& details)>;

  // `details` is a map of further members, such as "level" or "node".
  static void Record(std::string_view kind, std::string_view name, const Data& details = {});
  static bool HasListeners();
  static void Listen(Listener listener);  // for the rest of the run
};

class Log {
 public:
  enum class Level { Info, Warning, Error, Nothing };

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  // A fault in the game or its content: a test fails on it.
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  static void Write(Level level, std::string_view message);

  // Lines of this level and above also go to standard error. Warning at first.
  static void EchoFrom(Level level);
};

// Logs the exception being handled as an error of `culprit` in `doing`.
void ReportFailure(Owner culprit, std::string_view doing);

// Calls into game code. An exception is logged with the class and node path, and gives false.
template <class Call>
bool Guarded(Owner culprit, std::string_view doing, Call&& call) {
  try {
    call();
    return true;
  } catch (...) {
    ReportFailure(culprit, doing);
    return false;
  }
}

}  // namespace engine
