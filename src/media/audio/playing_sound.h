// The handle of a sound that was started. It is live while that sound plays and empty ever after; anything may be
// asked of an empty one, and does nothing. A routine waits for the sound with `co_await sound`.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/sound.h"
#include "engine/prelude.h"

class AudioStream;
namespace engine {
class SoundSource;
}

class PlayingSound {
 public:
  static const PlayingSound Empty;

  PlayingSound() = default;
  explicit PlayingSound(std::shared_ptr<AudioStream> stream);

  const PlayingSound& Volume(float volume) const;  // a negative one means 1
  const PlayingSound& Pitch(float pitch) const;
  const PlayingSound& MixerGroup(std::string group) const;
  const PlayingSound& Loops(int repetitions) const;  // negative: without end
  const PlayingSound& Loop(bool loop) const { return Loops(loop ? -1 : 0); }
  const PlayingSound& Mute(bool mute) const;
  const PlayingSound& Time(float seconds) const;
  const PlayingSound& FadeVolume(float target, float duration, Callback<> callback = {}) const;
  const PlayingSound& Pause(bool pause) const;
  // For its natural end, and for any end. When it is already over, the listener runs on the next frame.
  const PlayingSound& OnComplete(Callback<> listener) const;
  const PlayingSound& OnStop(Callback<> listener) const;

  void Stop(float fade_duration = 0) const;
  // Lets go of the sound, which plays on.
  void Dispose() { _serial = 0; }
  // Lasts while the sound does, and while a scene change refuses sounds.
  engine::Wait operator co_await() const;
  const PlayingSound& Wait() const { return *this; }

  bool IsPlaying() const { return Live() != nullptr; }
  explicit operator bool() const { return IsPlaying(); }
  bool IsSequence() const;
  bool IsPaused() const;
  float Volume() const;
  float Pitch() const;
  bool Mute() const;
  bool Loop() const { return Loops() < 0; }
  int Loops() const;
  bool IgnoreListenerPause() const;
  std::string MixerGroup() const;
  Asset<Sound> Clip() const;
  // In seconds. An empty handle is 0.1 long and has that left.
  float Length() const;
  float TimeLeft() const;
  float Time() const;
  // None unless it plays on one of the group's own sources.
  Ref<SoundSource> TryGetSource() const;

  bool operator==(const PlayingSound& other) const { return Live() == other.Live(); }

 private:
  AudioStream* Live() const;
  // As Live, but remarks on the use of a handle whose sound is over.
  AudioStream* Access() const;
  Ref<SoundSource> AccessSource() const;

  std::shared_ptr<AudioStream> _stream;
  int _serial = 0;
};
