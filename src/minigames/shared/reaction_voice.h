// Praise and sympathy during a game, spaced out so that the voice does not chatter.
#pragma once

#include "engine/prelude.h"
#include "media/audio/voice_player.h"

class ReactionVoice {
 public:
  // The pause begins even when the line is dropped because another is being spoken.
  void Say(std::string_view line) {
    if (Clock::Now() < _quiet_until) return;
    _quiet_until = Clock::Now() + kPauseSeconds;
    VoicePlayer::PlayVoiceIfSoundsNotPlaying(line);
  }

 private:
  static constexpr double kPauseSeconds = 5;

  double _quiet_until = 0;
};
