#include "cook/sound/recording.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <sndfile.h>

namespace cook {
namespace {

constexpr float kSharedLoudness = 0.16f;  // -16 dB
constexpr float kHighestPeak = 0.7f;      // leaves room for the encoder's overshoot
constexpr float kSilenceBelowPeak = 0.006f;
constexpr double kMomentSeconds = 0.15;
constexpr double kLowestHeardHertz = 120;
constexpr double kEdgeSeconds = 0.01;
constexpr double kVorbisQuality = 0.3;
constexpr sf_count_t kFramesPerWrite = 4096;  // the encoder keeps a whole write on its stack

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

struct MemoryFile {
  std::string bytes;
  sf_count_t position = 0;

  sf_count_t Size() const { return static_cast<sf_count_t>(bytes.size()); }
  static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }

  SoundFile Open(int mode, SF_INFO& info) {
    SF_VIRTUAL_IO access{
        .get_filelen = [](void* self) { return Of(self).Size(); },
        .seek =
            [](sf_count_t offset, int from, void* self) {
              MemoryFile& file = Of(self);
              const sf_count_t base = from == SEEK_SET ? 0 : from == SEEK_CUR ? file.position : file.Size();
              return file.position = std::clamp<sf_count_t>(base + offset, 0, file.Size());
            },
        .read =
            [](void* to, sf_count_t count, void* self) {
              MemoryFile& file = Of(self);
              count = static_cast<sf_count_t>(file.bytes.copy(static_cast<char*>(to), count, file.position));
              file.position += count;
              return count;
            },
        .write =
            [](const void* from, sf_count_t count, void* self) {
              MemoryFile& file = Of(self);
              file.bytes.replace(file.position, count, static_cast<const char*>(from), count);
              file.position += count;
              return count;
            },
        .tell = [](void* self) { return Of(self).position; }};
    SoundFile file(sf_open_virtual(&access, mode, &info, this), sf_close);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    return file;
  }
};

auto AudibleIn(std::span<const float> samples) {
  return [floor = Peak(samples) * kSilenceBelowPeak](float sample) { return std::abs(sample) > floor; };
}

}  // namespace

void MixInto(std::vector<float>& into, std::span<const float> from, size_t offset, float gain) {
  into.resize(std::max(into.size(), offset + from.size()));
  for (size_t i = 0; i < from.size(); ++i) into[offset + i] += from[i] * gain;
}

void Scale(std::span<float> samples, float gain) {
  for (float& sample : samples) sample *= gain;
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

SoundShape SoundShape::Of(std::string bytes) {
  MemoryFile memory{std::move(bytes)};
  SF_INFO info{};
  memory.Open(SFM_READ, info);
  return {info.frames, info.samplerate, info.channels};
}

Recording Recording::Decode(std::string bytes) {
  MemoryFile memory{std::move(bytes)};
  SF_INFO info{};
  const SoundFile file = memory.Open(SFM_READ, info);
  if (info.channels > 2) throw std::runtime_error("it is neither mono nor stereo");
  Recording recording{std::vector<float>(info.frames * info.channels), info.channels, info.samplerate};
  recording.samples.resize(sf_readf_float(file.get(), recording.samples.data(), info.frames) * info.channels);
  return recording;
}

std::string Recording::ToVorbis() const {
  MemoryFile memory;
  SF_INFO info{.samplerate = rate, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  SoundFile file = memory.Open(SFM_WRITE, info);
  double quality = kVorbisQuality;
  sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  for (size_t done = 0; done < Frames(); done += kFramesPerWrite) {
    const sf_count_t count = std::min<sf_count_t>(kFramesPerWrite, Frames() - done);
    if (sf_writef_float(file.get(), &samples[done * channels], count) != count) {
      throw std::runtime_error(sf_strerror(file.get()));
    }
  }
  file.reset();  // writes the last page
  return std::move(memory.bytes);
}

std::vector<float> Recording::Mono() const {
  std::vector<float> mono(Frames());
  for (size_t i = 0; i < samples.size(); ++i) mono[i / channels] += samples[i] / channels;
  return mono;
}

float Recording::Loudness() const {
  const std::vector<float> mono = Mono();
  const auto window = static_cast<size_t>(kMomentSeconds * rate);
  const double bass_follow = 1 - std::exp(-2 * M_PI * kLowestHeardHertz / rate);
  std::vector<double> energy_until(mono.size() + 1);
  double bass = 0;
  double loudest = 0;
  for (size_t i = 1; i <= mono.size(); ++i) {
    bass += (mono[i - 1] - bass) * bass_follow;
    const double heard = mono[i - 1] - bass;
    energy_until[i] = energy_until[i - 1] + heard * heard;
    loudest = std::max(loudest, energy_until[i] - energy_until[i - std::min(i, window)]);
  }
  return static_cast<float>(std::sqrt(loudest / window));
}

void Recording::TrimStart() {
  const size_t first = (std::ranges::find_if(samples, AudibleIn(samples)) - samples.begin()) / channels;
  const size_t cut = first - std::min(first, static_cast<size_t>(kEdgeSeconds * rate));
  samples.erase(samples.begin(), samples.begin() + cut * channels);
}

void Recording::TrimEnd() {
  const size_t last = (samples.rend() - std::find_if(samples.rbegin(), samples.rend(), AudibleIn(samples))) / channels;
  const auto fade = static_cast<size_t>(kEdgeSeconds * rate) * channels;
  samples.resize(last * channels + fade);
  for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void Recording::FoldIntoLoop(size_t frames) {
  const size_t size = frames * channels;
  for (size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
  samples.resize(size);
  // Some instrument samples stand off zero. Played over and over, that offset is only lost headroom and a click where
  // the loop starts or stops; taking the mean of each channel away keeps the seam as it was.
  for (int channel = 0; channel < channels; ++channel) {
    double sum = 0;
    for (size_t i = channel; i < size; i += channels) sum += samples[i];
    const auto offset = static_cast<float>(sum / std::max<size_t>(1, frames));
    for (size_t i = channel; i < size; i += channels) samples[i] -= offset;
  }
}

void Recording::Level(float volume) {
  const float peak = Peak(samples);
  if (!(peak > 0)) throw std::runtime_error("it is silent");
  Scale(samples, std::min(kSharedLoudness * volume / Loudness(), kHighestPeak * std::min(volume, 1.f) / peak));
}

}  // namespace cook
