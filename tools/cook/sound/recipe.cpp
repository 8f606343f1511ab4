/*
 * Reads a recipe's steps into a tree and renders the tree to samples. RecipeReader does its work
 * when a Recipe is made: it reads named blocks in place and works out how long each step lasts.
 * RecipePlayer later walks the tree: Play repeats a step and mixes it in, PlayOnce makes and
 * shapes one time of it, and a block leads back to Play for its own steps, with pitch and stretch
 * multiplied on the way down. Render uses a new player each time, so that the random numbers start
 * over and the sound comes out the same.
 */
#include "cook/sound/recipe.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "cook/sound/generators.h"
#include "cook/sound/notation.h"
#include "cook/sound/words.h"
#include "engine/core/text.h"

namespace cook {
namespace {

using engine::Data;
using Step = Recipe::Step;

// Named blocks may nest this deep; a block that names itself would otherwise be read without end.
constexpr int kDeepestBlock = 8;
constexpr float kLongestSeconds = 60;
constexpr float kEchoFeedback = 0.35f;
constexpr int kEchoes = 4;

struct Oscillator {
  // Base-2 logarithms of hertz, not hertz: 400 is 8.64 and 800 is 9.64, so equal differences are
  // equal musical intervals.
  Sweep octaves;
  Wobble vibrato;
  float seconds = 0;
  std::variant<Waveform, Filter> colour;  // a tone's, or a noise's
  float resonance = 1;
};

struct Notes {
  std::vector<Note> notes;
  float seconds = 0, ring = 0;
};

using Block = std::vector<Step>;

struct Repetition {
  int times = 1;
  float every = 0;  // seconds
  float over = 0;   // seconds to fill, in place of a count
  // Factors from one time to the next.
  float rise = 1, fade = 1, pace = 1;
  float vary = 0;  // how far pitch, loudness and timing stray at random
};

}  // namespace

struct Recipe::Step {
  std::variant<Block, Oscillator, Notes> source;
  float at = 0, gain = 1, pitch = 1, stretch = 1, echo = 0;
  float seconds = 0;  // of one time, before stretching; notes ring on beyond it
  std::optional<Sweep> envelope;
  Wobble tremolo;
  Repetition repetition;

  // When the step's last repetition stops, within its block. With at=0.2 x=5 every=0.08 and 0.1 s
  // of sound it is 0.2 + 4 * 0.08 + 0.1 = 0.62. Echoes, the ring of notes and random delays are
  // not counted.
  float End() const {
    float last = 0;
    for (int i = 1; i < repetition.times; ++i) last += repetition.every * std::pow(repetition.pace, i - 1.f);
    return at + (repetition.over > 0 ? repetition.over : last + seconds * stretch);
  }
};

namespace {

class RecipeReader {
 public:
  RecipeReader(const Blocks& library, std::string& blocks_used) : _library(library), _blocks_used(blocks_used) {}

  // A new step's source is an empty Block, which the lines fill. The block lasts until the latest
  // end among its steps, and a length of 0 is refused because ReadStep divides by it.
  Step ReadBlock(const Data& lines, int depth) {
    Step step;
    for (const Data& line : Lines(lines)) {
      step.seconds = std::max(step.seconds, std::get<Block>(step.source).emplace_back(ReadStep(line, depth)).End());
    }
    if (step.seconds <= 0 || step.seconds > kLongestSeconds) lines.Fail("a recipe lasts between 0 and 60 seconds");
    return step;
  }

 private:
  Step ReadStep(const Data& line, int depth) {
    Words words(line);
    Step step = ReadSource(words, depth);
    step.at = words.Take("at", 0);
    step.gain = words.Take("gain", 1);
    step.pitch = words.TakePositive("pitch", 1);
    step.stretch = words.TakePositive("length", step.seconds) / step.seconds;
    step.echo = words.Take("echo", 0);
    step.tremolo = ReadWobble(words, "tremolo", 1);
    if (const auto envelope = words.Take("env")) step.envelope = ReadEnvelope(words, *envelope);
    step.repetition = {.times = static_cast<int>(words.TakePositive("x", 1)),
                       .every = words.TakePositive("every", step.seconds * step.stretch),
                       .over = words.Take("over", 0),
                       .rise = words.TakePositive("rise", 1),
                       .fade = words.Take("fade", 1),
                       .pace = words.TakePositive("pace", 1),
                       .vary = words.Take("vary", 0)};
    // Gaps that shrink add up to a finite time: every=0.1 pace=0.5 never gets past 0.2 s, so with
    // over=1 the player would loop without end.
    if (step.repetition.over > 0 && step.repetition.pace < 1) words.Fail("a quickening step needs x=, not over=");
    words.Finish();
    return step;
  }

  Step ReadSource(Words& words, int depth) {
    const std::string& name = words.Plain().front();
    if (name == "tone" || name == "noise") return ReadOscillator(words);
    if (name == "notes") return ReadNotes(words);
    const auto block = _library.find(name);
    if (block == _library.end()) words.Fail(fmt::format("'{}' is not tone, noise, notes or a block's name", name));
    if (words.Plain().size() > 1) words.Fail(fmt::format("'{}' takes only options, such as pitch=1.2", name));
    if (depth == kDeepestBlock) words.Fail(fmt::format("the block '{}' is made of itself", name));
    // Added before the blocks inside it, and again for each use, so the text follows the blocks in
    // use and their order but not the rest of the library.
    _blocks_used += block->second.ToJson();
    return ReadBlock(block->second, depth + 1);
  }

  static Step ReadOscillator(Words& words) {
    const std::vector<std::string>& plain = words.Plain();
    if (plain.size() != 3) words.Fail(fmt::format("expected hertz and seconds, as in '{} 400>900 0.2'", plain[0]));
    Oscillator oscillator{ReadSweep(words, plain[1]), ReadWobble(words, "vibrato", 0.05f), words.Number(plain[2])};
    if (oscillator.seconds == 0 || std::ranges::min(oscillator.octaves.points) == 0) {
      words.Fail("hertz and seconds must be above 0");
    }
    for (float& point : oscillator.octaves.points) point = std::log2(point);
    if (plain[0] == "tone") {
      oscillator.colour = Choose<Waveform>(words, "wave", {"sine", "triangle", "square", "saw"}, Waveform::kSine);
    } else {
      oscillator.colour = Choose<Filter>(words, "pass", {"low", "band", "high"}, Filter::kBand);
      oscillator.resonance = words.TakePositive("q", 1);
    }
    return {.source = oscillator, .seconds = oscillator.seconds, .envelope = FindEnvelope("pluck")};
  }

  static Step ReadNotes(Words& words) {
    const Phrase phrase = Phrase::Read(std::span(words.Plain()).subspan(1), *FindInstrument("piano"), words);
    // step= is the time of one word of the first bar, and later bars last as long whatever they
    // hold: three words at 0.12 s make bars of 0.36 s.
    const float bar_seconds = words.TakePositive("step", 0.12f) * phrase.first_bar_words;
    Notes notes{.seconds = bar_seconds * phrase.bars, .ring = words.Take("ring", 0.6f)};
    NoteReader reader;
    for (const Mark& mark : phrase.marks) {
      std::optional<Note> note = reader.Read(mark);
      if (!note) words.Fail(fmt::format("'{}' is not a note, a drum or an instrument", mark.symbol));
      note->start = mark.start * bar_seconds;
      // Ending a little early lets go of a key before the next word strikes it again: 0.12 s is
      // held for 0.1176 s.
      note->length = mark.length * bar_seconds * 0.98;
      notes.notes.push_back(*note);
    }
    return {.source = notes, .seconds = notes.seconds};
  }

  static Sweep ReadSweep(const Words& words, std::string_view text) {
    Sweep sweep;
    for (const std::string_view point : engine::Split(text, '>')) sweep.points.push_back(words.Number(point));
    return sweep;
  }

  static Sweep ReadEnvelope(const Words& words, std::string_view text) {
    if (text.find('>') != std::string_view::npos) return ReadSweep(words, text);
    const std::optional<Sweep> named = FindEnvelope(text);
    if (!named) words.Fail("env= is pluck, fall, swell, rise, puff, hold, or levels such as 0>1>0.3>0");
    return *named;
  }

  // "rate" or "rate/depth".
  static Wobble ReadWobble(Words& words, std::string_view option, float usual_depth) {
    const std::optional<std::string> text = words.Take(option);
    if (!text) return {};
    const std::vector<std::string_view> halves = engine::Split(*text, '/');
    return {words.Number(halves[0]), halves.size() > 1 ? words.Number(halves[1]) : usual_depth};
  }

  template <class Choice>
  static Choice Choose(Words& words, std::string_view option, std::vector<std::string_view> names, Choice otherwise) {
    const std::optional<std::string> name = words.Take(option);
    if (!name) return otherwise;
    const auto found = std::ranges::find(names, *name);
    if (found == names.end()) words.Fail(fmt::format("{}= is one of {}", option, fmt::join(names, ", ")));
    // The place in `names` becomes the enumerator, so callers must list the names in the order of
    // the enum.
    return static_cast<Choice>(found - names.begin());
  }

  const Blocks& _library;
  std::string& _blocks_used;
};

class RecipePlayer {
 public:
  explicit RecipePlayer(size_t loop_frames) : _loop_frames(loop_frames) {}

  // What enclosing steps do to everything in them.
  struct Bend {
    float pitch = 1, stretch = 1;
  };

  // Adds the repetitions of a step to `mix`, which starts where the enclosing block does. The
  // draws share one generator, so adding, dropping or moving one changes the random sounds after
  // it.
  void Play(const Step& step, Bend outer, std::vector<float>& mix) {
    const Repetition& repetition = step.repetition;
    // A stretched texture, such as rain, gets more drops rather than longer ones.
    const bool texture = repetition.over > 0;
    const float stretch = texture ? 1 : outer.stretch;
    Bend bend{outer.pitch * step.pitch, stretch * step.stretch};
    float gain = step.gain, gap = repetition.every * stretch, time = 0;
    // The hundredth of a gap absorbs rounding: over=1 every=0.1 stops at 0.999, so ten drops play
    // and not an eleventh at about 1.0.
    for (int i = 0; texture ? time < repetition.over * outer.stretch - gap / 100 : i < repetition.times; ++i) {
      const auto stray = [&] { return repetition.vary * RandomSigned(_random); };
      // At most a whole gap late, and the first time is punctual. `time` leaves this out, so
      // delays do not pile up.
      const float late = i > 0 ? std::min(1.f, std::abs(stray()) * 2) * gap : 0;
      const std::vector<float> once = PlayOnce(step, {bend.pitch * std::exp2(stray()), bend.stretch});
      MixInto(mix, once, FramesIn(step.at * outer.stretch + time + late), gain * std::exp2(2 * stray()));
      time += gap;
      gap *= repetition.pace;
      gain *= repetition.fade;
      bend.pitch *= repetition.rise;
    }
  }

 private:
  std::vector<float> PlayOnce(const Step& step, Bend bend) {
    std::vector<float> samples = std::visit([&](const auto& source) { return Make(source, bend); }, step.source);
    const bool seamless = samples.size() == _loop_frames;
    if (step.envelope) ApplyEnvelope(samples, *step.envelope);
    if (step.tremolo.rate > 0) ApplyTremolo(samples, step.tremolo, seamless);
    // A source that fills the loop exactly and begins and ends at one level can run on across the
    // seam, where rounding would leave a dip at each turn. A block is not rounded either, since
    // its steps have been through here themselves.
    const bool steady = !step.envelope || step.envelope->points.front() == step.envelope->points.back();
    if (!std::holds_alternative<Block>(step.source) && !(seamless && steady)) RoundEdges(samples);
    if (step.echo > 0) {
      // The echoes are mixed from a copy; reading from `samples` while adding to it would echo the
      // echoes.
      const std::vector<float> dry = samples;
      for (int i = 1; i <= kEchoes; ++i)
        MixInto(samples, dry, FramesIn(step.echo * i), std::pow(kEchoFeedback, 1.f * i));
    }
    return samples;
  }

  std::vector<float> Make(const Block& block, Bend bend) {
    std::vector<float> mix;
    for (const Step& step : block) Play(step, bend, mix);
    return mix;
  }

  std::vector<float> Make(const Oscillator& oscillator, Bend bend) {
    Generation generation{oscillator.octaves, bend.pitch, oscillator.vibrato,
                          FramesIn(oscillator.seconds * bend.stretch)};
    generation.seamless = _loop_frames > 0 && generation.frames == _loop_frames;
    if (const auto* waveform = std::get_if<Waveform>(&oscillator.colour)) return MakeTone(generation, *waveform);
    return MakeNoise(generation, std::get<Filter>(oscillator.colour), oscillator.resonance, _random);
  }

  static std::vector<float> Make(Notes notes, Bend bend) {
    for (Note& note : notes.notes) {
      note.start *= bend.stretch;
      note.length *= bend.stretch;
      // Keys are whole semitones, so a pitch of 1.2, which is 3.16 of them, moves a note by 3.
      // Another key on the kit is another drum, so drums stay put.
      if (note.program != kDrumKit) note.key += static_cast<int>(std::lround(12 * std::log2(bend.pitch)));
    }
    std::vector<float> samples = Perform(notes.notes, notes.ring).Mono();
    const size_t ring = std::min(FramesIn(notes.ring), samples.size());
    // Brings the ringing down to 0 by the last sample, so that stopping there makes no click.
    ApplyEnvelope(std::span(samples).last(ring), {{1, 0.8f, 0.4f, 0}});
    // Notes peak at 1 whatever the instrument, before gain= applies; silence is left alone, as it
    // would mean dividing by 0.
    if (const float peak = Peak(samples); peak > 0) Scale(samples, 1 / peak);
    return samples;
  }

  size_t _loop_frames;
  std::mt19937 _random;  // always from the same seed: a recipe always gives the same sound
};

}  // namespace

Recipe::Recipe(const Data& source, const Blocks& library) {
  if (source.IsMap()) {
    source.AllowOnly({"mix", "loop", "volume"});
    if (const Data* loop = source.Find("loop")) {
      _loop_seconds = loop->Float();
      if (_loop_seconds <= 0 || _loop_seconds > kLongestSeconds) loop->Fail("loop is the seconds of one turn");
    }
  }
  const Data& steps = source.IsMap() ? source.Require("mix") : source;
  _whole = std::make_shared<Step>(RecipeReader(library, _blocks_used).ReadBlock(steps, 0));
}

Recording Recipe::Render() const {
  Recording recording;
  RecipePlayer(FramesIn(_loop_seconds)).Play(*_whole, {}, recording.samples);
  // What sounds on past the loop's length is added onto its start, so that tails carry over the
  // seam.
  _loop_seconds > 0 ? recording.FoldIntoLoop(FramesIn(_loop_seconds)) : recording.TrimEnd();
  return recording;
}

}  // namespace cook
