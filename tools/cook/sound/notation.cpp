/*
 * Turns a line's words into marks timed in bars, and single symbols into notes or chords.
 * Phrase::Read hands the words to a PhraseReader, which cuts them at "|", shares a bar's time
 * among its items and goes into brackets by recursion; the program and the last word's marks carry
 * over from bar to bar. Marks keep their symbols as text, for NoteReader or Chord to read later. A
 * NoteReader remembers the octave, so one reader must see a phrase's marks in order.
 */
#include "cook/sound/notation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "engine/core/text.h"

namespace cook {
namespace {

// Semitones above the root, by what is left of a symbol once its pitch is off: "Am7" leaves "m7".
const std::map<std::string_view, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}, {"dim", {0, 3, 6}},
    {"aug", {0, 4, 8}},      {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}},  {"5", {0, 7, 12}}};

// Takes "C", "F#" or "Bb" off the front of a symbol; semitones above C.
std::optional<int> TakePitch(std::string_view& symbol) {
  // A letter's place in this string is its distance from C in semitones, the blanks being the
  // black keys: F stands at 5, so "F#" gives 5 + 1 = 6.
  constexpr std::string_view kKeyboard = "C D EF G A B";
  const size_t letter = symbol.empty() ? std::string_view::npos : kKeyboard.find(symbol.front());
  if (letter == std::string_view::npos) return std::nullopt;
  symbol.remove_prefix(1);
  const int shift = symbol.starts_with('#') ? 1 : symbol.starts_with('b') ? -1 : 0;
  if (shift != 0) symbol.remove_prefix(1);
  return static_cast<int>(letter) + shift;
}

class PhraseReader {
 public:
  PhraseReader(int program, const Words& line) : _program(program), _line(line) {}

  Phrase Read(std::span<const std::string> words) {
    std::span<const std::string> last_bar;
    while (!words.empty()) {
      const std::span bar(words.begin(), std::ranges::find(words, "|"));
      words = words.subspan(std::min(bar.size() + 1, words.size()));
      if (bar.size() != 1 || bar.front() != "%") last_bar = bar;
      // A bar that holds just instrument names takes no time, though the program it sets stays.
      // The next bar then still counts as the first.
      const int count = Share(last_bar, _phrase.bars, 1);
      if (_phrase.bars == 0) _phrase.first_bar_words = count;
      if (count > 0) ++_phrase.bars;
    }
    if (_phrase.marks.empty()) _line.Fail("there is nothing to play in this line");
    return std::move(_phrase);
  }

 private:
  // The first word, or the whole bracket that it opens.
  std::span<const std::string> FirstItem(std::span<const std::string> words) const {
    int depth = 0;
    for (size_t i = 0; i < words.size() && depth >= 0; ++i) {
      depth += (words[i] == "(") - (words[i] == ")");
      if (depth == 0) return words.first(i + 1);
    }
    _line.Fail("the brackets in a bar do not pair up");
  }

  // Gives the items of `words` equal shares of a stretch of time; returns how many took one.
  int Share(std::span<const std::string> words, double start, double length) {
    std::vector<std::span<const std::string>> items;
    for (; !words.empty(); words = words.subspan(items.back().size())) items.push_back(FirstItem(words));
    // Instrument names are left out of the count: in "flute C5 E" two items get half the stretch
    // each.
    const auto count = std::ranges::count_if(items, [](auto item) { return !FindInstrument(item.front()); });
    for (const auto item : items) {
      if (const std::optional<int> program = FindInstrument(item.front())) {
        _program = *program;
        continue;
      }
      if (item.front() == "(") {
        Share(item.subspan(1, item.size() - 2), start, length / count);
      } else {
        Place(item.front(), start, length / count);
      }
      start += length / count;
    }
    return static_cast<int>(count);
  }

  void Place(std::string_view word, double start, double length) {
    std::vector<Mark>& marks = _phrase.marks;
    if (word == "-") {
      for (size_t i = _first_sounding; i < marks.size(); ++i) marks[i].length += length;
      return;
    }
    // After a rest this equals the number of marks, so a "-" that follows lengthens nothing and
    // the silence goes on.
    _first_sounding = marks.size();
    if (word == ".") return;
    for (const std::string_view symbol : engine::Split(word, '+')) {
      marks.push_back({start, length, std::string(symbol), _program});
    }
  }

  Phrase _phrase;
  int _program;
  size_t _first_sounding = 0;
  const Words& _line;
};

}  // namespace

Phrase Phrase::Read(std::span<const std::string> words, int program, const Words& line) {
  return PhraseReader(program, line).Read(words);
}

std::optional<Note> NoteReader::Read(const Mark& mark) {
  if (const std::optional<int> drum = FindDrum(mark.symbol)) return Note{.program = kDrumKit, .key = *drum};
  std::string_view rest = mark.symbol;
  const std::optional<int> pitch = TakePitch(rest);
  if (!pitch || rest.size() > 1 || (rest.size() == 1 && !std::isdigit(rest.front()))) return std::nullopt;
  if (!rest.empty()) _octave = rest.front() - '0';
  // "C4" is (4 + 1) * 12 + 0 = 60; "Bb" after "C#5" stays in octave 5, at 82.
  return Note{.program = mark.program, .key = (_octave + 1) * 12 + *pitch};
}

std::optional<Chord> Chord::Read(std::string_view symbol) {
  const std::optional<int> root = TakePitch(symbol);
  std::vector<std::string_view> halves = engine::Split(symbol, '/');
  const auto kind = kChordKinds.find(halves.front());
  const std::optional<int> bass = halves.size() == 1 ? root : TakePitch(halves.back());
  // "Am7/G" gives root 9, bass 7 and the tones 0, 3, 7, 10.
  if (!root || !bass || kind == kChordKinds.end()) return std::nullopt;
  return Chord{*root, *bass, kind->second};
}

}  // namespace cook
