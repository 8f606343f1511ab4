// Names for the dolls that the player leaves unnamed.
#pragma once

#include <string>

struct GetRandomName {
  static std::string GetName();
};
