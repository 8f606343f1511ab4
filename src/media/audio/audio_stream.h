// A stream is one sound source in an audio group, playing a clip or a sequence of clips. Pooled streams are used again
// and again, so game code holds a PlayingSound, never a stream. Times are in seconds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/prelude.h"

class AudioStreamContainer;

using SoundListeners = std::vector<Callback<>>;

// What to play and how; AudioHandler fills it in.
struct AudioRequest {
  std::vector<Asset<Sound>> audio_clips;  // any but the first may be missing
  std::vector<float> intervals;           // the pause before each clip; one more follows the last
  int stream_group_id = 0;
  int repeats = 0;  // negative: without end
  float volume = 1, pitch = 1, start_time = 0;
  bool loop = false, duplicates_allowed = true, ignore_pause = false, managed_call_stop = true;
  std::string mixer_group;
  SoundListeners complete_action, stop_action;

  bool IsSingle() const { return audio_clips.size() <= 1 && repeats <= 1 && intervals.empty(); }
};

// Walks through a request's clips and pauses, a step each frame.
class AudioSequenceStream {
 public:
  explicit AudioSequenceStream(const AudioRequest& request);

  // False once the last repeat is over.
  bool Step(SoundSource& source, float elapsed);

  const std::vector<Asset<Sound>> clips;
  const std::vector<float> intervals;
  const float length;  // of one turn, without the closing pause
  int repeats;

 private:
  size_t _index = 0;
  bool _delayNow = true;
  float _wait = 0;
};

class AudioStream : public std::enable_shared_from_this<AudioStream> {
 public:
  // What is answered for the length of nothing: long enough that whoever waits for it lets a few frames pass.
  static constexpr float kIdleSeconds = 0.1f;

  AudioStream(Ref<SoundSource> source, AudioStreamContainer& container);

  void Play(const AudioRequest& request);
  // Each frame: fades, steps the sequence, and notices the end.
  void Update();
  void Stop();
  void Stop(float fade_duration);
  void CompleteStream();
  void Pause(bool pause);

  void SetVolume(float volume);
  void SetSmoothVolume(float duration, float target, Callback<> callback = {});
  void SetMute(bool mute);
  void SetPitch(float pitch);
  void SetLoops(int repetitions);
  void SetOutputMixerGroup(std::string group);
  void StartSoundStopMonitor() { sound_stop_monitor = true; }
  void KillSoundStopMonitor() { sound_stop_monitor = false; }
  void AddOnComplete(Callback<> listener);
  void AddOnStop(Callback<> listener) { _onStop.push_back(std::move(listener)); }
  // Passes on the group's volume, mute and time-scale rule, together with its own, to the source.
  void ApplyToSource();

  Ref<SoundSource> Source() const { return _src; }
  // Counts its sounds, so that a handle can tell its own from a later one.
  int Serial() const { return _serial; }
  bool IsPlaying() const { return _playing; }
  bool IsPaused() const { return _paused; }
  bool IsMuted() const { return _mute_self; }
  bool IsPooled() const;
  bool IsSequence() const { return _sequence_playing.has_value(); }
  bool HasCompleteListeners() const;
  bool IsPlayingClip(std::string_view name, bool searchInWholeSequence) const;
  // A single clip, once, that began in this frame at this pitch.
  bool JustStartedOnce(std::string_view name, float pitch) const;
  float Volume() const { return _volume_self; }
  float Pitch() const { return _pitch_self; }
  int Loops() const;
  float GetLength() const;
  float GetTimeLeft() const;
  Asset<Sound> Clip() const { return _src ? _src->sound : nullptr; }
  std::string GetClipName() const { return Clip() ? Clip()->Name() : ""; }

 private:
  struct Fade {
    float target, rate;
    Callback<> callback;
    bool stops = false;
  };

  void UpdateFade(float elapsed);
  std::string Describe(std::string_view message) const;
  void Trace(std::string_view message) const;

  Ref<SoundSource> _src;
  AudioStreamContainer& _container;
  int _serial = 0;
  int64_t _started_in_frame = -1;
  bool _playing = false, _paused = false, _mute_self = false;
  bool sound_stop_monitor = false;  // its clip's end completes it
  float _volume_self = 1, _pitch_self = 1;
  SoundListeners _onComplete, _onStop;
  std::optional<AudioSequenceStream> _sequence_playing;
  std::optional<Fade> smooth_volume_change_action;
};
