// Plays voice lines so that they do not talk over one another.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "media/audio/playing_sound.h"

class VoicePlayer {
 public:
  // Unless any line is being spoken, or one of the given ones.
  static void PlayVoiceIfSoundsNotPlaying(std::string_view audioName);
  static void PlayVoiceIfSoundsNotPlaying(std::string_view audioName, const std::vector<std::string>& sounds);
  // Cuts off whatever is being spoken.
  static PlayingSound PlayVoiceAsSolo(std::string_view audioName);
};
