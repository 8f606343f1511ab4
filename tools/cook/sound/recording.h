// A recording is sound as numbers between -1 and 1, with the steps that every cooked sound goes through:
// trimming or folding into a loop, levelling, and encoding.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace cook {

// Frames a second. Enough for a phone's speaker, and quicker to cook and smaller than a CD's.
inline constexpr int kSampleRate = 32000;

inline size_t FramesIn(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

// Adds `from` to `into`, starting at a sample; `into` grows as needed.
void MixInto(std::vector<float>& into, std::span<const float> from, size_t offset = 0, float gain = 1);
void Scale(std::span<float> samples, float gain);
float Peak(std::span<const float> samples);

// What a sound file's header says.
struct SoundShape {
  long frames = 0;
  int rate = 0, channels = 0;

  static SoundShape Of(std::string bytes);
};

struct Recording {
  std::vector<float> samples;  // channels interleaved
  int channels = 1;
  int rate = kSampleRate;

  // From and to the bytes of a sound file. Both throw std::runtime_error.
  static Recording Decode(std::string bytes);
  std::string ToVorbis() const;

  size_t Frames() const { return samples.size() / channels; }
  std::vector<float> Mono() const;
  // The root mean square of the loudest moment, without the bass that a small speaker does not play.
  float Loudness() const;

  void TrimStart();
  void TrimEnd();
  // Makes it exactly this long. What rang on past the end sounds at the start, as it would on the next turn. A loop
  // is centred on zero.
  void FoldIntoLoop(size_t frames);
  // Brings it to the loudness that all sounds share, times `volume`, or as near as it gets without clipping.
  void Level(float volume);
};

}  // namespace cook
