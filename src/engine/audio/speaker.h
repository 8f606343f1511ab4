// The OpenAL device and the channels that sound on it. Private to the mixer, which decides on the game's clock what
// plays; nothing here is ever asked how far a sound has got.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/sound.h"

namespace engine {

class SoundFile;

class Speaker {
 public:
  // Each gives false when there is no such device. One stays open for the rest of the run.
  static bool OpenDefault();
  static bool OpenLoopback(int rate);
  static bool IsOpen();

  static void Suspend(bool suspended);
  // Mixes the next frames of a loopback device, in stereo.
  static std::vector<float> Mix(int frames);
};

// One playing of one sound. It is silent until started, and again once destroyed.
class Channel {
 public:
  // Throws std::runtime_error when the file cannot be read or no channel is free.
  Channel(Asset<Sound> sound, float from_seconds, bool loop);
  ~Channel();

  // They start, or go on after a pause, on the same sample.
  static void StartTogether(std::span<Channel* const> channels);
  void Pause();
  void Set(float gain, float pitch, bool loop);
  void SetGain(float gain);
  float Gain() const { return _gain; }
  // Decodes ahead for a streamed sound.
  void Feed();

  bool IsRunning() const { return _running; }
  bool IsStreamed() const { return _stream != nullptr; }
  bool HasEnded() const;

 private:
  Asset<Sound> _sound;
  std::unique_ptr<SoundFile> _stream;
  std::vector<unsigned> _stream_buffers, _free_buffers;
  unsigned _source = 0;
  bool _loop, _running = false;
  float _gain = 1;
};

}  // namespace engine
