/*
 * Turns the written form of a tune into timed notes, and those into one stereo recording. The
 * constructor works in two passes: it reads the chords and the lines, swapping style names for
 * their patterns, and once the tune's length is settled, Arrange repeats each line's phrase to
 * fill it. Marks that the note reader does not resolve get their keys in ChordNotes, from the
 * chord under way at that point. Positions stay in bars until TimeOf turns them into seconds.
 * Render then plays the finished lines, balances them by loudness and mixes them.
 */
#include "cook/sound/score.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace cook {
namespace {

using engine::Data;
using Styles = std::map<std::string_view, std::string_view>;

constexpr double kRingSeconds = 2;
constexpr double kHeldShare = 0.92;  // of a note's time: the gap makes repeated notes speak
constexpr double kStrumSeconds = 0.008;
// Positions are sums of fractions of a bar, so one meant to fall on a beat or a chord change may
// miss it by a hair.
constexpr double kRounding = 1e-6;

// In a pattern, x is the whole chord and 1 3 5 7 8 10 are its tones.
const Styles kAccompaniments = {{"pad", "x -"},
                                {"pulse", "x x x x"},
                                {"offbeat", ". x . x . x . x"},
                                {"oompah", ". (x .) . (x .)"},
                                {"strum", "x - x x - x x x"},
                                {"arpeggio", "1 3 5 8 10 8 5 3"},
                                {"alberti", "1 5 3 5 1 5 3 5"},
                                {"calypso", "x . . x . . x ."},
                                {"funk", "(x .) (. x) . (x .) . (x x) . (x .)"},
                                {"waltz", ". x x"}};
const Styles kBassLines = {{"long", "1 -"},
                           {"roots", "1 - . 1 1 - . ."},
                           {"oompah", "1 . 5 ."},
                           {"walk", "1 3 5 3"},
                           {"drive", "1 1 1 1 1 1 1 1"},
                           {"disco", "1 8 1 8 1 8 1 8"},
                           {"calypso", "1 - - 3 - - 5 -"},
                           {"funk", "1 (. 1) . 8 . (1 1) 5 8"},
                           {"waltz", "1 - ."}};
const Styles kBeats = {
    {"pop", "kick+hat hat snare+hat hat kick+hat kick+hat snare+hat hat"},
    {"rock",
     "kick+hat hat snare+hat kick+hat kick+hat hat snare+hat open_hat | % | % | "
     "kick+hat hat snare+hat kick (snare snare) (high_tom high_tom) (tom tom) low_tom"},
    {"disco", "kick open_hat kick+clap open_hat kick open_hat kick+clap open_hat"},
    {"funk", "kick+hat (hat kick) snare+hat (hat snare) hat kick+hat snare+hat (hat hat)"},
    {"hiphop", "kick+hat hat clap+hat (hat kick) hat kick+hat clap+hat hat"},
    {"latin", "kick+shaker shaker conga+shaker rim+shaker kick+shaker bongo rim+low_conga low_conga"},
    {"march", "kick (snare snare) snare . kick (snare snare) snare snare"},
    {"jazz", "ride+kick (ride+pedal ride) ride (ride+pedal ride)"},
    {"soft", "kick+shaker shaker rim+shaker shaker kick+shaker shaker rim+shaker shaker"},
    {"claps", "kick . clap+tambourine . kick kick clap+tambourine ."},
    {"winter", "kick+sleigh sleigh block+sleigh sleigh kick+sleigh sleigh block+sleigh sleigh"},
    {"waltz", "kick shaker shaker"}};
// With no styles to look up, the melody's words all stay as written.
const Styles kNoStyles;

// Both limits are allowed. `otherwise` is returned unchecked, so it may lie outside them.
double NumberIn(const Data& value, double low, double high, double otherwise) {
  if (value.IsNull()) return otherwise;
  if (value.Number() < low || value.Number() > high) value.Fail(fmt::format("expected {} to {}", low, high));
  return value.Number();
}

// The lowest key from `lowest` up that has the given pitch.
int KeyFrom(int lowest, int pitch) { return lowest + ((pitch - lowest) % 12 + 12) % 12; }

// Semitones above the root, or nothing if the word is not a degree. On a chord of three tones "7"
// gives the octave, so a pattern that uses it fits every chord.
std::optional<int> ToneOf(const Chord& chord, std::string_view degree) {
  if (degree == "1") return 0;
  if (degree == "3") return chord.tones[1];
  if (degree == "5") return chord.tones[2];
  if (degree == "7") return chord.tones.size() > 3 ? chord.tones[3] : 12;
  if (degree == "8") return 12;
  if (degree == "10") return chord.tones[1] + 12;
  return std::nullopt;
}

// Strongest on the bar's first beat, weakest between beats: without this every style sounds like a machine.
int VelocityAt(double beat_in_bar) {
  // In a bar of four, beat 0 gives 104, beat 2 gives 95 and beat 2.5 gives 84.
  if (beat_in_bar < kRounding) return 104;
  return std::abs(beat_in_bar - std::round(beat_in_bar)) < kRounding ? 95 : 84;
}

}  // namespace

struct Score::Role {
  std::string_view key, instrument;
  const Styles& styles;
  int lowest_key;
  float level;
};

// A line that has been read but not yet laid out over the tune. It keeps its words so that
// mistakes found later can still be reported against them.
struct Score::Written {
  Words words;
  const Role& role;
  Phrase phrase;
  float gain;
};

Score::Score(const Data& source) {
  // Static because each Written holds a reference to its role. The levels set the balance: with no
  // gain given, the other lines peak at half the melody's loudness.
  static const Role kRoles[] = {{"melody", "piano", kNoStyles, 60, 1},
                                {"accompaniment", "piano", kAccompaniments, 53, 0.5f},
                                {"bass", "bass", kBassLines, 34, 0.5f},
                                {"drums", "piano", kBeats, 60, 0.5f}};
  source.AllowOnly({"tempo", "beats", "swing", "transpose", "bars", "loop", "volume", "chords", "melody",
                    "accompaniment", "bass", "drums"});
  _beats = static_cast<int>(NumberIn(source["beats"], 1, 12, 4));
  _bar_seconds = _beats * 60 / NumberIn(source.Require("tempo"), 30, 400, 0);
  _swing = NumberIn(source["swing"], 0, 1, 0);
  _transpose = static_cast<int>(NumberIn(source["transpose"], -24, 24, 0));
  _loops = source["loop"].IsNull() || source["loop"].Bool();
  if (const Data* chords = source.Find("chords")) ReadChords(*chords);

  // Lines are only read here. Arranging them needs the final `_bars`, which depends on the longest
  // of them.
  std::vector<Written> written;
  for (const Role& role : kRoles) {
    for (const Data& line : cook::Lines(source[role.key])) written.push_back(ReadLine(line, role));
  }
  if (written.empty()) source.Fail("a score needs a melody, an accompaniment, a bass or drums");

  // The longest of the chords, the lines and `bars` wins, so `bars` can lengthen a tune but not
  // cut it. Four bars of chords go twice into a tune of eight; into six they do not fit.
  _bars = std::max(_chord_bars, static_cast<int>(NumberIn(source["bars"], 1, 256, 1)));
  for (const Written& line : written) _bars = std::max(_bars, line.phrase.bars);
  if (_chord_bars > 0 && _bars % _chord_bars != 0) {
    source["chords"].Fail(fmt::format("{} bars of chords do not fit into the tune's {}", _chord_bars, _bars));
  }
  for (const Written& line : written) _lines.push_back(Arrange(line));
}

// A style is looked up in the role's own table, so "oompah" means one pattern for the bass and
// another for the accompaniment. Words that name no style pass through, and the two may be mixed
// in one line.
Score::Written Score::ReadLine(const Data& line, const Role& role) {
  Words words(line);
  const float gain = words.Take("gain", 1);
  words.Finish();
  std::vector<std::string> spelt_out;
  for (const std::string& word : words.Plain()) {
    const auto style = role.styles.find(word);
    std::ranges::move(Words::Split(style == role.styles.end() ? word : style->second), std::back_inserter(spelt_out));
  }
  return {words, role, Phrase::Read(spelt_out, *FindInstrument(role.instrument), words), gain};
}

void Score::ReadChords(const Data& line) {
  const Words words(line);
  words.Finish();
  const Phrase phrase = Phrase::Read(words.Plain(), 0, words);
  _chord_bars = phrase.bars;
  for (const Mark& mark : phrase.marks) {
    const std::optional<Chord> chord = Chord::Read(mark.symbol);
    if (!chord) words.Fail(fmt::format("'{}' is not a chord", mark.symbol));
    // Stored in the order of the marks; the search in ChordNotes relies on the starts ascending.
    _chords.emplace_back(mark.start, *chord);
  }
}

Score::Line Score::Arrange(const Written& written) const {
  const Phrase& phrase = written.phrase;
  if (_bars % phrase.bars != 0) {
    written.words.Fail(fmt::format("this line's {} bars do not fit into the tune's {}", phrase.bars, _bars));
  }
  Line line{.level = written.role.level * written.gain};
  for (int first_bar = 0; first_bar < _bars; first_bar += phrase.bars) {
    // A new reader for each repeat, so that nothing it holds at the phrase's end carries over into
    // the next start.
    NoteReader reader;
    for (const Mark& mark : phrase.marks) {
      const double bar = first_bar + mark.start;
      const std::optional<Note> named = reader.Read(mark);
      double start = TimeOf(bar);
      for (Note note : named ? std::vector{*named} : ChordNotes(mark, bar, written)) {
        note.start = start;
        // Measured between swung times, so a note ends in step with the swing. A chord's later
        // notes start later, and in a very short mark could start after its end; the minimum keeps
        // their length above zero.
        note.length = std::max(kStrumSeconds, (TimeOf(bar + mark.length) - start) * kHeldShare);
        // The nudge lets a position just short of a bar line wrap to beat 0 and get the strong
        // accent. At 1e-8 of a bar it stays within VelocityAt's tolerance even with twelve beats.
        note.velocity = VelocityAt(std::fmod(bar + kRounding / 100, 1) * _beats);
        // Transposing comes after voicing, so chords keep their shape and may leave the octave
        // above `lowest_key`.
        if (note.program != kDrumKit) note.key += _transpose;
        line.notes.push_back(note);
        start += kStrumSeconds;
      }
    }
  }
  return line;
}

// Start, length and velocity are left for Arrange to fill in.
std::vector<Note> Score::ChordNotes(const Mark& mark, double bar, const Written& written) const {
  const Role& role = written.role;
  const bool whole = mark.symbol == "x";
  // Any chord would do here: whether ToneOf answers depends on the word alone. Passing this test
  // is what lets it be dereferenced below.
  if (!whole && !ToneOf(*Chord::Read("C"), mark.symbol)) {
    std::vector<std::string_view> styles;
    for (const auto& [name, pattern] : role.styles) styles.push_back(name);
    written.words.Fail(fmt::format("'{}' is not a note, a drum, an instrument or one of this line's styles ({})",
                                   mark.symbol, fmt::join(styles, ", ")));
  }
  // This also guards the lines below, which divide by `_chord_bars` and step back from an
  // iterator.
  if (_chords.empty()) written.words.Fail("this line follows the chords, but the score has none");

  const double within = std::fmod(bar + kRounding, _chord_bars);
  const auto next = std::ranges::find_if(_chords, [&](const auto& chord) { return chord.first > within; });
  // The chord under way is the one before the first that starts later. Ahead of the first chord,
  // the last one still holds, as if the progression had come round.
  const Chord& chord = std::prev(next == _chords.begin() ? _chords.end() : next)->second;
  std::vector<Note> notes;
  if (whole) {
    // Every chord is voiced within the same octave, so its tones move by small steps, as a player's would.
    for (const int tone : chord.tones)
      notes.push_back({0, 0, mark.program, KeyFrom(role.lowest_key, chord.root + tone)});
    // With root 0, tones 0, 4 and 7 from key 53 land on 60, 64 and 55. Sorting makes the strum
    // rise from 55, and brings together equal keys, which `unique` removes only when adjacent.
    std::ranges::sort(notes, {}, &Note::key);
    notes.erase(std::ranges::unique(notes, {}, &Note::key).begin(), notes.end());
  } else {
    const int tone = *ToneOf(chord, mark.symbol);
    // The bass takes the chord's own bass note for the root and its octave; other degrees still
    // count from the root.
    const int root = role.key == "bass" && tone % 12 == 0 ? chord.bass : chord.root;
    // The tone is added after the root is placed, so 8 and 10 sound above the octave instead of
    // folding back into it.
    notes.push_back({0, 0, mark.program, KeyFrom(role.lowest_key, root) + tone});
  }
  return notes;
}

// At full swing the middle of a beat falls two thirds of the way through it.
double Score::TimeOf(double bar) const {
  const double beat = bar * _beats;
  const double within = beat - std::floor(beat);
  // The shift shrinks to nothing at both ends of a beat, so whole beats stay put and order is
  // kept: at full swing 0.25 moves to 0.33 and 0.75 to 0.83.
  return (beat + std::min(within, 1 - within) * _swing / 3) * _bar_seconds / _beats;
}

Recording Score::Render() const {
  Recording mix{.channels = 2};
  for (const Line& line : _lines) {
    const Recording played = Perform(line.notes, kRingSeconds);
    const float loudness = played.LoudestMoment();
    // A line at level 0.5 whose loudest moment measures 0.2 is mixed in at 2.5 times. A silent
    // line is left out, as it would divide by zero.
    if (loudness > 0) MixInto(mix.samples, played.samples, 0, line.level / loudness);
  }
  // A loop must last exactly its bars to repeat in time, so what rings on is folded back to the
  // start.
  _loops ? mix.FoldIntoLoop(FramesIn(Seconds())) : mix.TrimEnd();
  return mix;
}

}  // namespace cook
