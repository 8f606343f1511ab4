// The sampled instruments: their names, and playing notes on them with FluidSynth and the General MIDI sound font.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "cook/sound/recording.h"

namespace cook {

// Not a General MIDI program: stands for the drum kit, on which each key is another drum.
inline constexpr int kDrumKit = 128;

struct Note {
  double start = 0, length = 0;  // seconds
  int program = 0;
  int key = 60;  // middle C
  int velocity = 100;
};

std::optional<int> FindInstrument(std::string_view name);  // its program
std::optional<int> FindDrum(std::string_view name);        // its key on the kit

// In stereo, with `ring` seconds after the last note ends. May be called from any thread.
Recording Perform(std::span<const Note> notes, double ring);

}  // namespace cook
