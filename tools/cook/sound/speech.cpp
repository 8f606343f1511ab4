#include "cook/sound/speech.h"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string_view>

#include <espeak-ng/speak_lib.h>
#include <flite/flite.h>

extern "C" cst_voice* register_cmu_us_slt(const char* folder);

namespace cook {
namespace {

constexpr float kEnglishPitchHertz = 205, kEnglishPitchSpread = 32, kEnglishSlowness = 1.08f;
constexpr char kRussianVoice[] = "ru+f3";
constexpr int kRussianWordsPerMinute = 145, kRussianPitch = 58, kRussianPitchRange = 70;
// eSpeak NG hands over what it has made only up to the end of the text's last sound, and the last vowel's fall and
// the breath after it would be lost: a pause after the text lets them out.
constexpr char kRussianPauseAfter[] = "<break time=\"300ms\"/>";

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

Recording SpeakRussian(const std::string& text) {
  static std::mutex one_at_a_time;
  const std::lock_guard lock(one_at_a_time);
  static const int rate = StartRussian();
  Recording recording{.rate = rate};
  const std::string markup = Markup(text);
  if (espeak_Synth(markup.c_str(), markup.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakSSML, nullptr,
                   &recording) != EE_OK) {
    throw std::runtime_error("eSpeak NG cannot speak it");
  }
  return recording;
}

}  // namespace

Recording Speak(std::string_view language, const std::string& text) {
  Recording recording = language == "Russian" ? SpeakRussian(text) : SpeakEnglish(text);
  recording.TrimStart();
  recording.TrimEnd();
  return recording;
}

}  // namespace cook
