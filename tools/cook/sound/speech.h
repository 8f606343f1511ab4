// Speaks voice lines: English with Flite, Russian with eSpeak NG, both in a light female voice and a little slower
// than usual, for listeners who are four.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "cook/sound/recording.h"

namespace cook {

// There is no fallback between languages, so a line is written in all of them.
inline constexpr std::array<std::string_view, 2> kSpokenLanguages = {"English", "Russian"};

// May be called from any thread. Throws std::runtime_error.
Recording Speak(std::string_view language, const std::string& text);

}  // namespace cook
