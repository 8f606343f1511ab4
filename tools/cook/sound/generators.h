// The raw material of effects: swept tones, swept filtered noise, and the shapes that bend their loudness.
#pragma once

#include <optional>
#include <random>
#include <span>
#include <string_view>
#include <vector>

namespace cook {

// A value that moves through evenly spaced points: "200>900>400".
struct Sweep {
  std::vector<float> points;

  float At(float progress) const;
};

// A regular wavering of pitch or loudness.
struct Wobble {
  float rate = 0;  // a second
  float depth = 0;
};

enum class Waveform { kSine, kTriangle, kSquare, kSaw };
enum class Filter { kLow, kBand, kHigh };

struct Generation {
  Sweep octaves;  // the frequency, as its base-2 logarithm: sweeps sound even that way
  float pitch = 1;
  Wobble vibrato;
  size_t frames = 0;
  bool seamless = false;  // its end must join its start
};

std::vector<float> MakeTone(const Generation& generation, Waveform waveform);
// `resonance` is the filter's Q: 1 hisses, 30 nearly whistles.
std::vector<float> MakeNoise(const Generation& generation, Filter filter, float resonance, std::mt19937& random);

// From -1 to 1, and the same with every standard library.
float RandomSigned(std::mt19937& random);
// The loudness curves that have names: pluck, fall, swell, rise, puff, hold.
std::optional<Sweep> FindEnvelope(std::string_view name);
void ApplyEnvelope(std::span<float> samples, const Sweep& envelope);
void ApplyTremolo(std::span<float> samples, Wobble tremolo, bool seamless);
// Softens both ends just enough that they do not click.
void RoundEdges(std::span<float> samples);

}  // namespace cook
