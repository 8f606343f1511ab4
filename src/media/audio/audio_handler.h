// A request to play a sound: name it, chain options, start it.
//
//   AudioControllerBase::Play("SFX_goal").Volume(0.5f).OnComplete({this, &Match::KickOff}).Start();
//
// Copies share one request. After the start, options that a playing sound has are passed on to it, and the others are
// refused. A default-made handler is no request: it tests false, and whatever is asked of it does nothing.
#pragma once

#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "media/audio/audio_group_settings.h"
#include "media/audio/playing_sound.h"

struct AudioRequest;

class AudioHandler {
 public:
  AudioHandler() = default;
  AudioHandler(std::vector<Asset<Sound>> clips, std::vector<float> intervals, std::source_location made_at);

  // Only before the start.
  AudioHandler Group(int index) const;
  AudioHandler Group(StreamGroup group) const { return Group(static_cast<int>(group)); }
  AudioHandler LikeVoice() const { return Group(StreamGroup::VOICE); }
  AudioHandler LikeMusic() const { return Group(StreamGroup::MUSIC); }
  AudioHandler IgnorePause(bool ignore) const;
  // The pause before each clip, in seconds; one more follows the last.
  AudioHandler Intervals(std::vector<float> intervals) const;
  AudioHandler AddIntervals(const std::vector<float>& intervals) const;
  // When not allowed, the same clip already playing in the group is taken over, without starting again.
  AudioHandler AllowDuplicate(bool allowed) const;
  AudioHandler StartTime(float seconds) const;
  // A single clip is then not watched for its end: whoever started it stops it.
  AudioHandler DisableManagedStopCall() const;
  // It may be dropped unstarted.
  AudioHandler DisableWarning() const;

  // At any time.
  AudioHandler Volume(float volume) const;  // a negative one means 1
  AudioHandler Loop(bool loop) const { return Loops(loop ? -1 : 0); }
  AudioHandler Loops(int repetitions) const;
  AudioHandler Pitch(float pitch) const;
  AudioHandler MixerGroup(std::string group) const;
  AudioHandler OnComplete(Callback<> listener) const;  // not if it is stopped, or refused by a scene change
  AudioHandler OnStop(Callback<> listener) const;

  // The same under their other names.
  AudioHandler SetGroup(StreamGroup group) const { return Group(group); }
  AudioHandler SetVolume(float volume) const { return Volume(volume); }
  AudioHandler SetLoop(bool loop) const { return Loop(loop); }
  AudioHandler SetPitch(float pitch) const { return Pitch(pitch); }
  AudioHandler SetIgnorePause(bool ignore) const { return IgnorePause(ignore); }
  AudioHandler SetIntervals(std::vector<float> intervals) const { return Intervals(std::move(intervals)); }
  AudioHandler SetMixerGroup(std::string group) const { return MixerGroup(std::move(group)); }

  // Starts another sound each time, on the given source or else on one of the group's.
  PlayingSound Start(Ref<SoundSource> source = {}) const;
  PlayingSound Play(Ref<SoundSource> source = {}) const { return Start(source); }
  // These start it unless it is playing.
  PlayingSound Playing() const { return Handle() ? Handle() : Start(); }
  PlayingSound Wait() const { return Playing(); }
  float Seconds() const { return Handle() ? Handle().TimeLeft() : Start().Length(); }
  // A voice line: `talk` is told true now and false when it completes. Nothing happens while its group is muted.
  PlayingSound StartPhrase(Callback<bool> talk) const;

  // Of its last start; never starts it.
  const PlayingSound& Handle() const;
  const std::vector<Asset<Sound>>& Clips() const;
  bool HasClip(std::string_view name) const;
  float Volume() const;
  float Pitch() const;
  bool Loop() const;

  explicit operator bool() const { return _state != nullptr; }
  bool operator==(const AudioHandler&) const = default;

 private:
  struct State;

  const AudioRequest& Read() const;
  // Each gives the request if it can still be changed; the second says so when it cannot.
  AudioRequest* Unstarted() const;
  AudioRequest* Unstarted(std::string_view option) const;

  std::shared_ptr<State> _state;
};
