// A playback is one sound being played: where it has got to, and how. It runs on the game's real clock whether or not
// anything can be heard, so a game that waits for a sound plays the same when muted or with no speaker.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/sound.h"

namespace engine {

class Channel;

class Playback {
 public:
  Playback();
  Playback(const Playback&) = delete;
  ~Playback();

  // From the beginning, or from where SetPosition put it while it was stopped. Nothing happens without a sound.
  // All that start in one frame start on the same sample.
  void Play();
  void Stop();
  // Holds the position; Resume goes on from it.
  void Pause();
  void Resume();

  bool IsPlaying() const { return _state == State::kPlaying; }  // also while the mixer is paused
  bool IsPaused() const { return _state == State::kPaused; }
  // What Play started, until it stops.
  const Asset<Sound>& Playing() const { return _playing; }
  // As heard: its volume by every volume over it, 0 when muted.
  float Gain() const;
  // Seconds into the sound; 0 again after its end.
  float Position() const { return static_cast<float>(_position); }
  void SetPosition(float seconds);

  // A change is heard from the end of the frame; a new sound only from the next Play.
  Asset<Sound> sound;
  float volume = 1;  // 0 to 1
  float pitch = 1;   // also its speed
  bool loop = false;
  bool mute = false;
  bool ignore_pause = false;  // goes on while the mixer is paused
  std::string group;          // see Mixer::SetGroupVolume

 private:
  friend class Mixer;
  enum class State { kStopped, kPlaying, kPaused };

  bool IsMoving() const;
  // False once it has reached its end.
  bool Advance(float seconds);
  // Brings its channel, if there is a speaker, in line with it. Gives the channel if that waits to be started.
  Channel* UpdateChannel();

  State _state = State::kStopped;
  double _position = 0;
  int64_t _started_in_frame = 0;
  Asset<Sound> _playing;
  bool _wants_channel = false;
  std::unique_ptr<Channel> _channel;
};

}  // namespace engine
