// The audio groups that the project settings list, and the names of the three that the game uses.
#pragma once

#include <string>

#include "engine/prelude.h"

NAMED_ENUM(StreamGroup, FX, VOICE, MUSIC);

struct AudioGroupSettings {
  static constexpr int FX = 0, VOICE = 1, MUSIC = 2;

  static std::string GetDefaultNameGroup(int index) {
    return index == FX ? "FX" : index == VOICE ? "VOICE" : index == MUSIC ? "MUSIC" : "Id " + std::to_string(index);
  }

  bool isMusicLike = false;  // plays on through scene changes
  bool isSoloGroup = false;  // a new sound stops the others
  float volume_multiplier = 1;

  RECORD(isMusicLike, isSoloGroup, volume_multiplier);
};
