#include "cook/sound/recording.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <stdexcept>

#include <fmt/format.h>
#include <sndfile.h>

namespace cook {
namespace {

constexpr float kSharedLoudness = 0.16f;  // -16 dB
constexpr float kHighestPeak = 0.7f;      // leaves room for the encoder's overshoot
constexpr float kSilenceBelowPeak = 0.006f;
constexpr double kMomentSeconds = 0.15;
constexpr double kLowestHeardHertz = 120;
// A sound that lasts less than a moment is as loud as a moment of it held, down to this long. It lasts while its
// blocks come within 20 dB of the loudest.
constexpr double kShortestSeconds = 0.04;
constexpr double kBlockSeconds = 0.005;
constexpr double kSoundingBelowLoudest = 0.01;
// Peaks are held down over 2 ms before them and let go over 15 ms after, by at most 12 dB, or 3 in a tune.
constexpr double kHoldSeconds = 0.002, kLetGoSeconds = 0.015;
constexpr float kMostHeldDown = 4, kMostHeldDownInTunes = 1.41f;
constexpr int kLevellingRounds = 4;
constexpr double kEndingSeconds = 0.04;
// What a cooked sound must keep to.
constexpr float kClipping = 0.95f, kFarUnder = 0.5f, kClicking = 0.02f, kCutShort = 0.25f;
constexpr double kEdgeSeconds = 0.01;
constexpr double kFadeInSeconds = 0.004;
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

// The encoder numbers its stream at random, so that the same sound would make other bytes each time; every page gets
// this number instead, and its checksum again.
constexpr uint32_t kStreamNumber = 1;

uint32_t OggChecksum(std::string_view page) {
  static const auto table = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t value = i << 24;
      for (int bit = 0; bit < 8; ++bit) value = value & 0x80000000u ? (value << 1) ^ 0x04c11db7u : value << 1;
      table[i] = value;
    }
    return table;
  }();
  uint32_t checksum = 0;
  for (const char byte : page)
    checksum = (checksum << 8) ^ table[((checksum >> 24) ^ static_cast<uint8_t>(byte)) & 0xff];
  return checksum;
}

void NumberTheStream(std::string& ogg) {
  constexpr size_t kHeader = 27, kNumberAt = 14, kChecksumAt = 22, kSegmentsAt = 26;
  const auto put = [&](size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) ogg[at + i] = static_cast<char>(value >> (8 * i));
  };
  for (size_t page = 0; page + kHeader <= ogg.size();) {
    if (ogg.compare(page, 4, "OggS") != 0) throw std::runtime_error("the encoder wrote no Ogg page");
    const size_t segments = static_cast<uint8_t>(ogg[page + kSegmentsAt]);
    size_t size = kHeader + segments;
    for (size_t i = 0; i < segments; ++i) size += static_cast<uint8_t>(ogg[page + kHeader + i]);
    if (page + size > ogg.size()) throw std::runtime_error("the encoder wrote half an Ogg page");
    put(page + kNumberAt, kStreamNumber);
    put(page + kChecksumAt, 0);
    put(page + kChecksumAt, OggChecksum(std::string_view(ogg).substr(page, size)));
    page += size;
  }
}

// Each frame's square, without the bass that a small speaker does not play.
std::vector<double> HeardEnergy(const std::vector<float>& mono, int rate) {
  const double bass_follow = 1 - std::exp(-2 * M_PI * kLowestHeardHertz / rate);
  std::vector<double> energy(mono.size());
  double bass = 0;
  for (size_t i = 0; i < mono.size(); ++i) {
    bass += (mono[i] - bass) * bass_follow;
    energy[i] = (mono[i] - bass) * (mono[i] - bass);
  }
  return energy;
}

// Brings every peak down to `ceiling`. The gain falls smoothly just before a peak and comes back over a few
// milliseconds after it, so that a hit keeps its shape and what follows it its strength.
void HoldDownPeaks(Recording& recording, float ceiling) {
  const size_t frames = recording.Frames();
  if (frames == 0) return;
  const auto channels = static_cast<size_t>(recording.channels);
  std::vector<float> wanted(frames, 1);
  for (size_t i = 0; i < recording.samples.size(); ++i) {
    const float size = std::abs(recording.samples[i]);
    if (size > ceiling) wanted[i / channels] = std::min(wanted[i / channels], ceiling / size);
  }
  const auto hold = std::max<size_t>(1, static_cast<size_t>(kHoldSeconds * recording.rate));
  const double let_go = 1 - std::exp(-1 / (kLetGoSeconds * recording.rate));
  // The lowest gain wanted over the coming `hold` frames, coming back gradually; averaged over the last `hold` frames
  // it is still at most what each peak wants. Before the start it stays as it starts.
  std::vector<double> held(frames);
  double gain = 1;
  for (size_t i = 0; i < frames; ++i) {
    float lowest = 1;
    for (size_t j = i; j < std::min(frames, i + hold); ++j) lowest = std::min(lowest, wanted[j]);
    gain = std::min<double>(lowest, gain + (1 - gain) * let_go);
    held[i] = gain;
  }
  double sum = 0;
  for (size_t i = 0; i < frames; ++i) {
    sum += held[i] - (i >= hold ? held[i - hold] : held[0]);
    const double smooth = (sum + static_cast<double>(hold) * held[0]) / static_cast<double>(hold);
    for (size_t c = 0; c < channels; ++c) recording.samples[i * channels + c] *= static_cast<float>(smooth);
  }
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
  NumberTheStream(memory.bytes);
  return std::move(memory.bytes);
}

std::vector<float> Recording::Mono() const {
  std::vector<float> mono(Frames());
  for (size_t i = 0; i < samples.size(); ++i) mono[i / channels] += samples[i] / channels;
  return mono;
}

float Recording::LoudestMoment() const {
  const std::vector<double> energy = HeardEnergy(Mono(), rate);
  const auto window = static_cast<size_t>(kMomentSeconds * rate);
  double in_window = 0, loudest = 0;
  for (size_t i = 0; i < energy.size(); ++i) {
    in_window += energy[i] - (i >= window ? energy[i - window] : 0);
    loudest = std::max(loudest, in_window);
  }
  return static_cast<float>(std::sqrt(loudest / window));
}

float Recording::Loudness() const {
  // How long it sounds: from the first to the last block of a few milliseconds that comes near the loudest.
  const std::vector<double> energy = HeardEnergy(Mono(), rate);
  const auto block = std::max<size_t>(1, static_cast<size_t>(kBlockSeconds * rate));
  std::vector<double> blocks((energy.size() + block - 1) / block);
  for (size_t i = 0; i < energy.size(); ++i) blocks[i / block] += energy[i];
  const double floor = blocks.empty() ? 0 : std::ranges::max(blocks) * kSoundingBelowLoudest;
  const auto sounding = [floor](double e) { return e > 0 && e >= floor; };
  const auto first = std::ranges::find_if(blocks, sounding);
  const auto last = std::find_if(blocks.rbegin(), blocks.rend(), sounding).base();
  const double span = static_cast<double>(std::max<std::ptrdiff_t>(0, last - first) * block) / rate;
  const float moment = LoudestMoment();
  if (span >= kMomentSeconds) return moment;
  return moment * static_cast<float>(std::sqrt(kMomentSeconds / std::max(span, kShortestSeconds)));
}

void Recording::TrimStart() {
  const size_t first = (std::ranges::find_if(samples, AudibleIn(samples)) - samples.begin()) / channels;
  const size_t cut = first - std::min(first, static_cast<size_t>(kEdgeSeconds * rate));
  samples.erase(samples.begin(), samples.begin() + cut * channels);
  // A voice may start on its first sample; coming in over a few milliseconds it does so without a click.
  const size_t fade = std::min(Frames(), static_cast<size_t>(kFadeInSeconds * rate));
  for (size_t i = 0; i < fade * channels; ++i) {
    const size_t frame = i / channels;
    samples[i] *= static_cast<float>(frame) / static_cast<float>(fade);
  }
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

void Recording::Level(float volume, Peaks peaks) {
  const float peak = Peak(samples);
  if (!(peak > 0)) throw std::runtime_error("it is silent");
  const float target = kSharedLoudness * volume, ceiling = kHighestPeak * std::min(volume, 1.f);
  float gain = target / Loudness();
  if (gain * peak <= ceiling) return Scale(samples, gain);
  // Holding peaks down takes a little from the loudness; a few rounds make up for it.
  const float most = ceiling / peak * (peaks == Peaks::kHeldDown ? kMostHeldDown : kMostHeldDownInTunes);
  const std::vector<float> unlevelled = samples;
  for (int round = 0; round < kLevellingRounds; ++round) {
    samples = unlevelled;
    Scale(samples, std::min(gain, most));
    HoldDownPeaks(*this, ceiling);
    const float reached = Loudness();
    if (gain >= most || reached >= target * 0.98f) break;
    gain *= target / reached;
  }
}

Recording::Figures Recording::Measure() const {
  Figures figures{.loudness = Loudness() / kSharedLoudness, .peak = Peak(samples)};
  if (samples.empty()) return figures;
  const std::vector<float> mono = Mono();
  figures.offset = static_cast<float>(std::accumulate(mono.begin(), mono.end(), 0.0) / mono.size());
  for (int c = 0; c < channels; ++c) {
    figures.edge = std::max({figures.edge, std::abs(samples[c]), std::abs(samples[samples.size() - channels + c])});
  }
  const auto audible = AudibleIn(mono);
  const auto first = std::ranges::find_if(mono, audible);
  const auto last = std::find_if(mono.rbegin(), mono.rend(), audible);
  figures.head = static_cast<double>(first - mono.begin()) / rate;
  figures.tail = static_cast<double>(last - mono.rbegin()) / rate;
  const size_t ending = std::min(mono.size(), static_cast<size_t>(kEndingSeconds * rate));
  const Recording end{{mono.end() - static_cast<std::ptrdiff_t>(ending), mono.end()}, 1, rate};
  const float loudness = figures.loudness * kSharedLoudness;
  figures.ending = loudness > 0 ? end.LoudestMoment() * std::sqrt(kMomentSeconds / kEndingSeconds) / loudness : 0;
  return figures;
}

std::string FaultIn(const Recording::Figures& figures, float volume, Ending ending) {
  const auto decibels = [](double ratio) { return 20 * std::log10(std::max(ratio, 1e-6)); };
  if (figures.peak > kClipping) return fmt::format("it clips: its peaks reach {:.2f}", figures.peak);
  if (figures.loudness < volume * kFarUnder) {
    return fmt::format("it is {:.0f} dB under the level of the others", -decibels(figures.loudness / volume));
  }
  if (ending != Ending::kLoops && figures.edge > kClicking) {
    return fmt::format("it clicks: it starts or stops at {:.3f}", figures.edge);
  }
  if (ending == Ending::kDiesAway && figures.ending > kCutShort) {
    return fmt::format("it stops short, {:.0f} dB under its loudness", -decibels(figures.ending));
  }
  return {};
}

}  // namespace cook
