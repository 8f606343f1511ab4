// The same play on another shape of screen, each shape with stored settings of its own.
#pragma once

#include "support/player.h"

inline PlayOptions AtScreenSize(PlayOptions options, const char* size) {
  options.arguments = {"--size", size};
  options.data_folder = size;
  return options;
}
