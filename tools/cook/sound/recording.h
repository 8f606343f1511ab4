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
  float LoudestMoment() const;
  // The same over only the part of that moment that sounds, so that a short tap counts as loud as a held tone of the
  // same strength. Levelling goes by it.
  float Loudness() const;

  void TrimStart();
  void TrimEnd();
  // Makes it exactly this long. What rang on past the end sounds at the start, as it would on the next turn. A loop
  // is centred on zero.
  void FoldIntoLoop(size_t frames);
  // Brings it to the loudness that all sounds share, times `volume`, below a ceiling for its peaks. A sharp hit whose
  // peaks stand far above the rest is held down at them so that it reaches the level too; a tune's drums are held
  // down only a little, to keep their edge.
  enum class Peaks { kHeldDown, kMostlyKept };
  void Level(float volume, Peaks peaks = Peaks::kHeldDown);

  // What a listener would notice, measured.
  struct Figures {
    float loudness = 0;  // times the level that all sounds share
    float peak = 0;
    float offset = 0;           // the mean of the samples
    float edge = 0;             // the larger of the first and last sample
    double head = 0, tail = 0;  // seconds of silence at the start and the end
    float ending = 0;           // the loudness of the last 40 ms, times the sound's own: near 1 where it stops short
  };
  Figures Measure() const;
};

// How a sound ends: a loop goes on from its start, an effect may stop sharp, a line or a jingle dies away.
enum class Ending { kLoops, kSharp, kDiesAway };

// What is wrong with a cooked sound that should sit at `volume` times the shared level; empty when nothing is.
std::string FaultIn(const Recording::Figures& figures, float volume, Ending ending);

}  // namespace cook
