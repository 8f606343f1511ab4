/*
 * Makes the samples of tones and noise from a Generation, and reshapes the loudness of finished
 * samples. MakeTone and MakeNoise both start from Frequencies, which folds sweep, pitch and
 * vibrato into one value for each frame; the envelope, tremolo and edge functions then work in
 * place on any span. For seamless sounds, wobbles and tones are fitted to whole turns, and noise
 * is filtered twice over, so that the end leads into the start.
 */
#include "cook/sound/generators.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

#include "cook/sound/recording.h"

namespace cook {
namespace {

constexpr double kTurn = 2 * M_PI;
// Below half the sample rate, where the tangent in MakeNoise would grow without bound.
constexpr float kHighestFrequency = 0.45f * kSampleRate;
constexpr int kMostHarmonics = 24;
constexpr float kNoiseLevel = 0.45f;  // root mean square: about as loud as a tone
constexpr double kAttackSeconds = 0.001, kReleaseSeconds = 0.008;

// Points are evenly spaced, so nine of them make eight equal stretches: halfway through, "pluck"
// is at its fifth point, 0.12. The single point of "hold" is a constant.
const std::map<std::string_view, Sweep> kEnvelopes = {
    {"pluck", {{1, 0.6f, 0.36f, 0.21f, 0.12f, 0.07f, 0.035f, 0.015f, 0}}},
    {"fall", {{1, 0}}},
    {"swell", {{0, 0.15f, 0.5f, 0.85f, 1, 0.85f, 0.5f, 0.15f, 0}}},
    {"rise", {{0, 0.05f, 0.15f, 0.3f, 0.45f, 0.65f, 0.85f, 1, 0}}},
    {"puff", {{0, 1, 0.8f, 0.55f, 0.36f, 0.22f, 0.12f, 0.05f, 0}}},
    {"hold", {{1}}}};

// Turns a frame. A seamless sound needs a whole number of them over its length.
double WobbleStep(Wobble wobble, size_t frames, bool seamless) {
  const double step = static_cast<double>(wobble.rate) / kSampleRate;
  // A wobble of 5.3 turns over the sound becomes 5. One of less than half a turn becomes 0 and has
  // no effect.
  return seamless ? std::round(step * frames) / frames : step;
}

// In turns a frame, for each frame.
std::vector<double> Frequencies(const Generation& generation) {
  const double vibrato_step = WobbleStep(generation.vibrato, generation.frames, generation.seamless);
  std::vector<double> frequencies(generation.frames);
  for (size_t i = 0; i < frequencies.size(); ++i) {
    // Vibrato is added to the logarithm, so its depth is in octaves and sounds equally wide at
    // every pitch.
    const double octave = generation.octaves.At(static_cast<float>(i) / frequencies.size()) +
                          generation.vibrato.depth * std::sin(kTurn * vibrato_step * i);
    frequencies[i] = std::min<double>(std::exp2(octave) * generation.pitch, kHighestFrequency) / kSampleRate;
  }
  return frequencies;
}

// A saw has every harmonic at 1/n. Square and triangle have only the odd ones, the triangle's
// falling as 1/n² with alternating sign: 1, -1/9, 1/25.
float Harmonic(Waveform waveform, int n) {
  if (n == 1) return 1;
  if (waveform == Waveform::kSaw) return 1.f / n;
  if (n % 2 == 0) return 0;
  return waveform == Waveform::kSquare ? 1.f / n : (n % 4 == 1 ? 1.f : -1.f) / (n * n);
}

}  // namespace

// Expects progress from 0 to 1 and at least one point. With three points, 0.75 gives place 1.5,
// halfway between the second and the third. The min keeps progress 1 from reading past the last
// point.
float Sweep::At(float progress) const {
  const float place = progress * (points.size() - 1);
  const auto before = static_cast<size_t>(place);
  return std::lerp(points[before], points[std::min(before + 1, points.size() - 1)], place - before);
}

// Summed from harmonics, which keeps even a saw soft and free of aliasing.
std::vector<float> MakeTone(const Generation& generation, Waveform waveform) {
  const std::vector<double> frequencies = Frequencies(generation);
  const double turns = std::reduce(frequencies.begin(), frequencies.end());
  // Stretches all frequencies slightly so that the phase ends on a whole turn: 440.3 turns are
  // scaled to 440.
  const double tuning = generation.seamless ? std::round(turns) / turns : 1;
  const int harmonics = waveform == Waveform::kSine ? 1 : kMostHarmonics;
  std::vector<float> samples(generation.frames);
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double twice_cosine = 2 * std::cos(kTurn * phase);
    double below = 0, sine = std::sin(kTurn * phase);
    // Harmonics at or above half the sample rate would fold back as false tones, so they are
    // dropped: at 0.12 turns a frame only four are summed.
    for (int n = 1; n <= harmonics && n * frequencies[i] < 0.5; ++n) {
      samples[i] += static_cast<float>(sine) * Harmonic(waveform, n);
      // Steps from one harmonic to the next by sin((n+1)x) = 2 cos(x) sin(nx) - sin((n-1)x), which
      // needs just one sine and one cosine for each frame.
      below = std::exchange(sine, twice_cosine * sine - below);
    }
    phase += frequencies[i] * tuning;
  }
  return samples;
}

// A state-variable filter, which stays stable however fast it is swept.
std::vector<float> MakeNoise(const Generation& generation, Filter filter, float resonance, std::mt19937& random) {
  const std::vector<double> frequencies = Frequencies(generation);
  std::vector<float> white(generation.frames);
  // Drawn once before filtering, so that both turns of a seamless sound filter the same noise.
  for (float& sample : white) sample = RandomSigned(random);

  std::vector<float> samples(generation.frames);
  const double damping = 1.0 / resonance;
  double band_state = 0, low_state = 0;
  // On a second turn the filter starts in the state in which it ends.
  for (int turn = 0; turn < (generation.seamless ? 2 : 1); ++turn) {
    for (size_t i = 0; i < samples.size(); ++i) {
      const double g = std::tan(M_PI * frequencies[i]);
      // High, band and low depend on each other within the same frame; this is their equation
      // solved for high, from which the other two follow.
      const double high = (white[i] - (damping + g) * band_state - low_state) / (1 + g * (damping + g));
      const double band = g * high + band_state;
      const double low = g * band + low_state;
      band_state = g * high + band;
      low_state = g * band + low;
      samples[i] = static_cast<float>(filter == Filter::kLow ? low : filter == Filter::kBand ? band : high);
    }
  }
  const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
  // Scales to a fixed loudness, because a narrow filter lets far less through than a wide one.
  // Silent or empty samples are left alone, as they would divide by zero.
  if (energy > 0) Scale(samples, kNoiseLevel / static_cast<float>(std::sqrt(energy / samples.size())));
  return samples;
}

// Done by hand because the standard fixes the output of mt19937 but not that of its distributions.
float RandomSigned(std::mt19937& random) { return static_cast<float>(2.0 * random() / std::mt19937::max() - 1); }

std::optional<Sweep> FindEnvelope(std::string_view name) {
  const auto found = kEnvelopes.find(name);
  return found == kEnvelopes.end() ? std::nullopt : std::optional(found->second);
}

void ApplyEnvelope(std::span<float> samples, const Sweep& envelope) {
  for (size_t i = 0; i < samples.size(); ++i) samples[i] *= envelope.At(static_cast<float>(i) / samples.size());
}

void ApplyTremolo(std::span<float> samples, Wobble tremolo, bool seamless) {
  const double step = WobbleStep(tremolo, samples.size(), seamless);
  for (size_t i = 0; i < samples.size(); ++i) {
    // The gain starts at 1 and dips to 1 - depth: a depth of 0.4 moves it between 1 and 0.6.
    samples[i] *= 1 - tremolo.depth * static_cast<float>(0.5 - 0.5 * std::cos(kTurn * step * i));
  }
}

void RoundEdges(std::span<float> samples) {
  // Each ramp covers at most a quarter of the sound, so in a very short one they cannot overlap.
  const size_t attack = std::min(FramesIn(kAttackSeconds), samples.size() / 4);
  const size_t release = std::min(FramesIn(kReleaseSeconds), samples.size() / 4);
  for (size_t i = 0; i < attack; ++i) samples[i] *= static_cast<float>(i) / attack;
  for (size_t i = 0; i < release; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / release;
}

}  // namespace cook
