/*
 * Brings the PlaySound overloads down to one path: Play or Spaced builds a request, pitch,
 * intervals and a listener are added, and StartIn sets the group, volume and loop and starts it.
 * The overloads that take a source answer the seconds left instead of the playing sound. Groups
 * are found by the enum's number in the list that the audio core keeps.
 */
#include "media/audio/audio_controller.h"

#include <stdexcept>

namespace {

// Puts the same interval before each clip, on top of the pauses in the list. One interval is made
// per name, pauses included, and AddIntervals drops the surplus. With an interval of 0.2, {"a",
// "||0.5", "b"} has pauses {0, 0.5} and ends with {0.2, 0.7}.
AudioHandler Spaced(const AudioController::Names& names, float interval) {
  const AudioHandler request = AudioController::Play(names);
  return interval > 0 ? request.AddIntervals(std::vector(names.size(), interval)) : request;
}

// The group has to be set before Start, since a playing sound refuses to change it. With no
// source, the group supplies a stream of its own.
PlayingSound StartIn(const AudioHandler& request, StreamGroup group, float volume, bool loop,
                     Ref<SoundSource> source = {}) {
  return request.Group(group).Volume(volume).Loop(loop).Start(source);
}

}  // namespace

PlayingSound AudioController::PlaySound(std::string_view snd_name, StreamGroup group, float volume_override,
                                        bool loop) {
  return StartIn(Play(snd_name), group, volume_override, loop);
}

PlayingSound AudioController::PlaySound(Asset<Sound> clip, StreamGroup group, float volume_override, bool loop) {
  return StartIn(Play(clip), group, volume_override, loop);
}

PlayingSound AudioController::PlaySound(const Names& snd_names, StreamGroup group, float interval,
                                        float volume_override, bool loop) {
  return StartIn(Spaced(snd_names, interval), group, volume_override, loop);
}

PlayingSound AudioController::PlaySound(Clips clips, StreamGroup group, std::vector<float> intervals,
                                        float volume_override, bool loop) {
  return StartIn(Play(clips).Intervals(intervals), group, volume_override, loop);
}

float AudioController::PlaySound(std::string_view snd_name, Ref<SoundSource> custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Callback<> on_complete) {
  // The listener goes in before the start. So a name without a sound still gets on_complete, on
  // the next frame, whereas a start refused during a scene change does not call it.
  const AudioHandler request = Play(snd_name).Pitch(pitch).OnComplete(on_complete);
  return StartIn(request, group, volume_override, loop, custom_src).TimeLeft();
}

float AudioController::PlaySound(Asset<Sound> clip, Ref<SoundSource> custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Callback<> on_complete) {
  return PlaySound(Clips{clip}, custom_src, group, {}, volume_override, loop, pitch, on_complete);
}

float AudioController::PlaySound(const Names& snd_names, Ref<SoundSource> custom_src, StreamGroup group, float interval,
                                 float volume_override, bool loop, float pitch, Callback<> on_complete) {
  const AudioHandler request = Spaced(snd_names, interval).Pitch(pitch).OnComplete(on_complete);
  return StartIn(request, group, volume_override, loop, custom_src).TimeLeft();
}

float AudioController::PlaySound(Clips clips, Ref<SoundSource> custom_src, StreamGroup group,
                                 std::vector<float> intervals, float volume_override, bool loop, float pitch,
                                 Callback<> on_complete) {
  const AudioHandler request = Play(clips).Intervals(intervals).Pitch(pitch).OnComplete(on_complete);
  return StartIn(request, group, volume_override, loop, custom_src).TimeLeft();
}

AudioStreamContainer& AudioController::GetGroup(StreamGroup group) {
  // The enum's number is the index in the settings, so the order there matters: MUSIC is 2 and
  // needs at least three groups listed.
  AudioStreamContainer* found = GetGroup(static_cast<int>(group));
  if (!found) throw std::logic_error("audio_groups in the project settings must list FX, VOICE and MUSIC");
  return *found;
}

void AudioController::SetStreamsVolume(float volume, bool is_music) {
  // This goes by kind, not by one group: is_music reaches all music-like groups, and otherwise all
  // the others. Neither choice is saved.
  is_music ? SetMusicVolume(volume, false) : SetSoundsVolume(volume, false);
}

bool QEL::Audio::Common::IsGroupSettingsMuted(StreamGroup group) {
  return AudioController::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX).IsMuted();
}
