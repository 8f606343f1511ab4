// An audio group: a volume and a mute that can be stored, and a pool of streams that grows as more sounds overlap.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "media/audio/audio_group_settings.h"
#include "media/audio/playing_sound.h"

class AudioStreamContainer {
 public:
  // A clip's name, empty for "any", and a count that listeners may change.
  using CounterCallback = Event<std::string_view, int&>;

  AudioStreamContainer(AudioGroupSettings settings, std::string name);
  AudioStreamContainer(const AudioStreamContainer&) = delete;

  const std::string& Name() const { return _stream_type_name; }
  bool IsMusicLike() const { return _group_settings.isMusicLike; }

  float Volume() const { return _volume; }
  float VolumeMultiplierForStreams() const { return _volume * _group_settings.volume_multiplier; }
  void SetVolume(float volume, bool save_prefs = false);
  void SetVolume(float volume, float duration, bool save_prefs);
  bool IsMuted() const { return _mute; }
  void Mute(bool param, bool save_prefs);
  bool Solo() const { return _solo_playing; }
  void SetSolo(bool solo) { _solo_playing = solo; }
  // Whether sounds speed up and slow down with the game's clock.
  bool HandleTimeScale() const { return _handle_time_scale; }
  void SetHandleTimeScale(bool handle);

  // Names are compared ignoring case. Gives how many were stopped.
  int StopSound(std::string_view name, float fade_duration = 0);
  void StopSounds(float fade_duration);
  void Release() { StopSounds(0); }
  bool IsSoundPlaying(std::string_view name, bool searchInWholeSequence);
  bool IsSoundPlayingAny();
  PlayingSound GetPlaying(std::string_view snd_name) const;
  PlayingSound GetJustStartedOnce(std::string_view snd_name, float pitch) const;
  std::vector<PlayingSound> GetAllPlaying() const;

  // For requests and streams.
  void OnPrepareNewSound();
  std::shared_ptr<AudioStream> GetEmpty();
  std::shared_ptr<AudioStream> BindStream(Ref<SoundSource> source);
  void UnbindStream(const AudioStream& stream);
  bool Holds(const SoundSource& source) const;
  void Update();

  CounterCallback OnSoundPlayingRequest;  // a listener that plays it elsewhere raises the count
  CounterCallback OnStopSound;
  Event<float> OnGroupVolumeChanged;
  Event<bool> OnGroupMuted;

 private:
  struct VolumeFade {
    float target, step;
    float wait = 0;
  };

  void StoreVolume(float volume) const;
  void StepFade();
  void ApplyToStreams() const;
  bool IsPlayingElsewhere(std::string_view name);
  void ReportCrowding() const;

  AudioGroupSettings _group_settings;
  std::string _stream_type_name;
  Ref<Node> _src_parent;
  std::vector<std::shared_ptr<AudioStream>> _elements;
  float _volume;
  bool _mute, _solo_playing, _handle_time_scale = false;
  std::optional<VolumeFade> fadeVolumeAction;
};
