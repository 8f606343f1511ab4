// The game's way in to sound: `AudioController::PlaySound("SFX_take_item")`. It names groups by StreamGroup, and has
// all of the audio core besides. A negative volume means 1.
#pragma once

#include "media/audio/audio_controller_base.h"

class AudioController : public AudioControllerBase {
 public:
  using AudioControllerBase::GetGroup;
  using AudioControllerBase::IsSoundPlaying;
  using AudioControllerBase::Release;
  using AudioControllerBase::StopSound;

  static PlayingSound PlaySound(std::string_view snd_name, StreamGroup group = StreamGroup::FX,
                                float volume_override = 1, bool loop = false);
  static PlayingSound PlaySound(Asset<Sound> clip, StreamGroup group = StreamGroup::FX, float volume_override = 1,
                                bool loop = false);
  // One after another. An interval is the pause before a clip, the first included.
  static PlayingSound PlaySound(const Names& snd_names, StreamGroup group, float interval, float volume_override,
                                bool loop);
  static PlayingSound PlaySound(Clips clips, StreamGroup group, std::vector<float> intervals, float volume_override,
                                bool loop);

  // The same on a source of the caller's, if it gives one. They answer the seconds left.
  static float PlaySound(std::string_view snd_name, Ref<SoundSource> custom_src, StreamGroup group,
                         float volume_override, bool loop, float pitch, Callback<> on_complete);
  static float PlaySound(Asset<Sound> clip, Ref<SoundSource> custom_src, StreamGroup group, float volume_override,
                         bool loop, float pitch, Callback<> on_complete);
  static float PlaySound(const Names& snd_names, Ref<SoundSource> custom_src, StreamGroup group, float interval,
                         float volume_override, bool loop, float pitch, Callback<> on_complete);
  static float PlaySound(Clips clips, Ref<SoundSource> custom_src, StreamGroup group, std::vector<float> intervals,
                         float volume_override, bool loop, float pitch, Callback<> on_complete);

  static AudioStreamContainer& GetGroup(StreamGroup group);
  // The later clips of a sequence do not count.
  static bool IsSoundPlaying(std::string_view snd_name, StreamGroup group) {
    return GetGroup(group).IsSoundPlaying(snd_name, false);
  }
  static int StopSound(std::string_view snd_name, StreamGroup group) { return GetGroup(group).StopSound(snd_name); }
  static void Release(StreamGroup group) { GetGroup(group).Release(); }

  static void SetStreamsVolume(StreamGroup group, float volume) { GetGroup(group).SetVolume(volume); }
  static void SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }
  static void SetStreamsVolume(float volume, bool is_music);
  static float GetGroupVolume(StreamGroup group) { return GetGroup(group).Volume(); }
  static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }
  static void MuteStreams(StreamGroup group, bool param, bool save_settings) {
    GetGroup(group).Mute(param, save_settings);
  }
  static void EnableMusic(bool param) { MuteStreams(StreamGroup::MUSIC, !param, true); }
};

struct AudioHandlerExtensions {
  static AudioStreamContainer& Container(StreamGroup group) { return AudioController::GetGroup(group); }
};

namespace QEL::Audio {

// Questions about a group.
struct Common {
  static bool IsMusicLikeGroup(StreamGroup group) { return AudioController::GetGroup(group).IsMusicLike(); }
  // The player's setting for such sounds: MUSIC's mute, or else FX's, even for VOICE.
  static bool IsGroupSettingsMuted(StreamGroup group);
  static float GetGroupVolume(StreamGroup group) { return AudioController::GetGroupVolume(group); }
  static bool IsSoloGroup(StreamGroup group) { return AudioController::GetGroup(group).Solo(); }
};

}  // namespace QEL::Audio
