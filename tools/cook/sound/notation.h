// The notation that melodies, chords and rhythms share. Bars stand between "|", and the words of a bar share its time
// evenly, so there are no durations to miscount:
//
//   flute C5 E G - | A . (G F) E+G | %
//
// "-" holds the last word, "." rests, brackets share one word's time, "+" joins what sounds together, "%" repeats the
// last bar, and an instrument's name takes no time and holds from there on.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cook/sound/orchestra.h"
#include "cook/sound/words.h"

namespace cook {

struct Mark {
  double start = 0, length = 0;  // bars
  std::string symbol;            // a note, a drum, a chord or one of a chord's tones
  int program = 0;
};

struct Phrase {
  std::vector<Mark> marks;
  int bars = 0;
  int first_bar_words = 0;

  // `line` is where mistakes are reported.
  static Phrase Read(std::span<const std::string> words, int program, const Words& line);
};

// Reads the notes of one phrase in order: "C#5", "Bb" (in the octave last named), or a drum.
class NoteReader {
 public:
  // The note's program and key; none if the symbol is neither.
  std::optional<Note> Read(const Mark& mark);

 private:
  int _octave = 4;
};

struct Chord {
  int root = 0;            // semitones above C
  int bass = 0;            // differs from the root in "C/G"
  std::vector<int> tones;  // semitones above the root

  static std::optional<Chord> Read(std::string_view symbol);
};

}  // namespace cook
