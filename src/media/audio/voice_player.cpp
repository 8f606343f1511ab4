/*
 * Starts voice lines through AudioController after looking at the VOICE group, and either drops
 * the new line or releases the old ones.
 */
#include "media/audio/voice_player.h"

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "media/audio/audio_controller.h"

namespace {

AudioStreamContainer& Voices() { return AudioController::GetGroup(StreamGroup::VOICE); }

}  // namespace

void VoicePlayer::PlayVoiceIfSoundsNotPlaying(std::string_view audioName) {
  if (!Voices().IsSoundPlayingAny()) AudioController::PlayVoice(audioName);
}

void VoicePlayer::PlayVoiceIfSoundsNotPlaying(std::string_view audioName, const std::vector<std::string>& sounds) {
  for (const PlayingSound& voice : Voices().GetAllPlaying()) {
    // Source and clip are tested before the clip's name is read.
    if (voice.TryGetSource() && voice.Clip() && std::ranges::count(sounds, voice.Clip()->Name()) > 0) return;
  }
  AudioController::PlayVoice(audioName);
}

PlayingSound VoicePlayer::PlayVoiceAsSolo(std::string_view audioName) {
  // Released first, so that the new line is not cut off with the old.
  if (Voices().IsSoundPlayingAny()) Voices().Release();
  return AudioController::PlayVoice(audioName);
}
