// The scene loader's lines in the log. For its own files only.
#pragma once

#include "framework/core/qel_debug.h"

namespace QEL::SceneManagement {

template <class... Args>
void Note(fmt::format_string<const Args&...> format, const Args&... args) {
  if (!QELDebugExtensions::IsEnabled(QELDebug::SceneLoader)) return;
  QELDebugExtensions::Log(QELDebug::SceneLoader, fmt::vformat(format, fmt::make_format_args(args...)));
}

inline void Complain(std::string_view message) { QELDebugExtensions::Error(QELDebug::SceneLoader, message); }

// Makes the call, and reports what it throws as a failure of `what`.
template <class Call>
bool Shielded(std::string_view what, Call&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& failure) {
    QELDebugExtensions::Exception(QELDebug::SceneLoader, what, failure);
    return false;
  }
}

}  // namespace QEL::SceneManagement
