#include "cook/sound/speech.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string_view>

#include <espeak-ng/speak_lib.h>
#include <flite/flite.h>
#include <sys/wait.h>
#include <unistd.h>

extern "C" cst_voice* register_cmu_us_slt(const char* folder);

// Both synthesisers take the noise of breath and of unvoiced sounds from the C library's generator, which is one for
// the whole program: a line would sound a little different, and might fail its checks, after other lines or beside
// other threads. The program's own generator, in place of the C library's, is one per thread, and every line starts
// it afresh, so a line always sounds the same.
namespace {
thread_local std::minstd_rand random_numbers;  // below RAND_MAX
}  // namespace

extern "C" int rand() noexcept { return static_cast<int>(random_numbers()); }
extern "C" void srand(unsigned seed) noexcept { random_numbers.seed(seed); }

namespace cook {
namespace {

constexpr float kEnglishPitchHertz = 205, kEnglishPitchSpread = 32, kEnglishSlowness = 1.08f;
constexpr char kRussianVoice[] = "ru+f3";
constexpr int kRussianWordsPerMinute = 145, kRussianPitch = 58, kRussianPitchRange = 70;
// eSpeak NG hands over what it has made only up to the end of the text's last sound, and the last vowel's fall and
// the breath after it would be lost: a pause after the text lets them out.
constexpr char kRussianPauseAfter[] = "<break time=\"300ms\"/>";
constexpr unsigned kNoiseSeed = 1;

void Append(std::span<const short> samples, Recording& recording) {
  for (const short sample : samples) recording.samples.push_back(sample / 32768.f);
}

cst_voice* StartEnglish() {
  flite_init();
  cst_voice* voice = register_cmu_us_slt(nullptr);
  flite_feat_set_float(voice->features, "int_f0_target_mean", kEnglishPitchHertz);
  flite_feat_set_float(voice->features, "int_f0_target_stddev", kEnglishPitchSpread);
  flite_feat_set_float(voice->features, "duration_stretch", kEnglishSlowness);
  return voice;
}

Recording SpeakEnglish(const std::string& text) {
  static std::mutex one_at_a_time;
  const std::lock_guard lock(one_at_a_time);
  static cst_voice* const voice = StartEnglish();
  srand(kNoiseSeed);
  const std::unique_ptr<cst_wave, decltype(&delete_wave)> wave(flite_text_to_wave(text.c_str(), voice), delete_wave);
  if (!wave) throw std::runtime_error("Flite cannot speak it");
  Recording recording{.rate = wave->sample_rate};
  Append({wave->samples, static_cast<size_t>(wave->num_samples)}, recording);
  return recording;
}

// Returns the voice's sample rate.
int StartRussian() {
  const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (rate <= 0 || espeak_SetVoiceByName(kRussianVoice) != EE_OK) {
    throw std::runtime_error("eSpeak NG has no Russian voice; install espeak-ng-data");
  }
  espeak_SetParameter(espeakRATE, kRussianWordsPerMinute, 0);
  espeak_SetParameter(espeakPITCH, kRussianPitch, 0);
  espeak_SetParameter(espeakRANGE, kRussianPitchRange, 0);
  espeak_SetSynthCallback([](short* samples, int count, espeak_EVENT* events) {
    if (samples) Append({samples, static_cast<size_t>(count)}, *static_cast<Recording*>(events->user_data));
    return 0;
  });
  return rate;
}

// The text as markup, in which the pause can be written.
std::string Markup(std::string_view text) {
  std::string markup;
  for (const char letter : text) {
    switch (letter) {
      case '&':
        markup += "&amp;";
        break;
      case '<':
        markup += "&lt;";
        break;
      case '>':
        markup += "&gt;";
        break;
      default:
        markup += letter;
    }
  }
  return markup + kRussianPauseAfter;
}

// What the child process sends back: the rate, and then the samples.
void SpeakRussianInto(int pipe, const std::string& text) {
  Recording recording{.rate = StartRussian()};
  const std::string markup = Markup(text);
  srand(kNoiseSeed);
  if (espeak_Synth(markup.c_str(), markup.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakSSML, nullptr,
                   &recording) != EE_OK) {
    throw std::runtime_error("eSpeak NG cannot speak it");
  }
  std::string bytes(reinterpret_cast<const char*>(&recording.rate), sizeof recording.rate);
  bytes.append(reinterpret_cast<const char*>(recording.samples.data()), recording.samples.size() * sizeof(float));
  for (size_t sent = 0; sent < bytes.size();) {
    const ssize_t written = write(pipe, bytes.data() + sent, bytes.size() - sent);
    if (written <= 0) throw std::runtime_error("cannot hand the line back");
    sent += static_cast<size_t>(written);
  }
}

// eSpeak NG carries something of each line into the next, which no call resets: a line would come out a little
// different after another. So each line is spoken by a process of its own, which starts from the same state.
Recording SpeakRussian(const std::string& text) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe for eSpeak NG");
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    int status = EXIT_FAILURE;
    try {
      SpeakRussianInto(ends[1], text);
      status = EXIT_SUCCESS;
    } catch (const std::exception& error) {
      std::fputs(error.what(), stderr);
    }
    _exit(status);
  }
  close(ends[1]);
  std::string bytes;
  char buffer[1 << 16];
  for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) != 0;) {
    if (got > 0)
      bytes.append(buffer, static_cast<size_t>(got));
    else if (errno != EINTR)
      break;
  }
  close(ends[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      bytes.size() < sizeof(int)) {
    throw std::runtime_error("eSpeak NG cannot speak it");
  }
  Recording recording;
  std::memcpy(&recording.rate, bytes.data(), sizeof recording.rate);
  recording.samples.resize((bytes.size() - sizeof recording.rate) / sizeof(float));
  std::memcpy(recording.samples.data(), bytes.data() + sizeof recording.rate, recording.samples.size() * sizeof(float));
  return recording;
}

}  // namespace

// A line that ends on a held sound, as "Amazing!" does on its "ng", stops on it as if cut off. The voice lets it go
// over its last moment instead, as a speaker's breath runs out; a line whose last sound dies away by itself is left.
void LetTheLastSoundGo(Recording& recording) {
  constexpr float kHeldEnding = 0.14f;  // within 17 dB of its loudness
  constexpr double kLetGoSeconds = 0.15;
  if (recording.Measure().ending < kHeldEnding) return;
  const size_t frames = std::min(recording.Frames(), static_cast<size_t>(kLetGoSeconds * recording.rate));
  const size_t start = recording.Frames() - frames;
  for (size_t frame = 0; frame < frames; ++frame) {
    const float left = 1 - static_cast<float>(frame + 1) / static_cast<float>(frames);
    for (int channel = 0; channel < recording.channels; ++channel) {
      recording.samples[(start + frame) * recording.channels + channel] *= left * left;
    }
  }
}

Recording Speak(std::string_view language, const std::string& text) {
  Recording recording = language == "Russian" ? SpeakRussian(text) : SpeakEnglish(text);
  recording.TrimStart();
  recording.TrimEnd();
  LetTheLastSoundGo(recording);
  return recording;
}

}  // namespace cook
