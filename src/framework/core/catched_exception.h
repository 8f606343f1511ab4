// How the framework reports a failure that it catches: as an error that reads "<prefix> <type> - <message>".
#pragma once

#include <stdexcept>

#include "framework/framework.h"

namespace QEL {

class CatchedException : public std::runtime_error {
 public:
  CatchedException(std::string_view prefix, const std::exception& e);

  static void Log(std::string_view prefix, const std::exception& e);
};

// Makes the call, and reports what it throws. False when it threw.
template <class Call>
bool Attempt(std::string_view prefix, Call&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& failure) {
    CatchedException::Log(prefix, failure);
    return false;
  }
}

template <class... Args>
bool AttemptCallback(std::string_view prefix, const Callback<Args...>& callback, std::type_identity_t<Args>... args) {
  return Attempt(prefix, [&] { callback.CallUnguarded(args...); });
}

// "Fountain" for a Location::Fountain.
std::string ShortTypeName(const std::type_info& type);

}  // namespace QEL
