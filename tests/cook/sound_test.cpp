/*
 * Checks the sounds that are made from short texts. Scores, effect recipes and spoken lines are
 * rendered to a Recording in memory, and its samples are measured for pitch, level, loop seams and
 * endings. The tests on the CookedSounds fixture go the whole way instead: they write a YAML file,
 * run Cook within this process, find the result in the Catalog and decode it, so CookText has to
 * come before anything is heard.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "cook/cooker.h"
#include "cook/files.h"
#include "cook/sound/orchestra.h"
#include "cook/sound/recipe.h"
#include "cook/sound/score.h"
#include "cook/sound/speech.h"
#include "engine/content/catalog.h"
#include "support/support.h"

namespace cook {
namespace {

using engine::Catalog;
using engine::Data;
using testing::ElementsAre;
using testing::HasSubstr;

Recording Effect(std::string_view yaml) { return Recipe(Data::FromYaml(yaml), {}).Render(); }

// By its upward crossings of zero.
double Hertz(const Recording& recording, double from, double to) {
  // Each turn of a wave rises through zero once, so 300 rises between 0.2 and 0.5 mean 1000 Hz,
  // and silence gives exactly 0. One rise more or less changes that by 3.3, within the 10 allowed.
  const std::vector<float> mono = recording.Mono();
  int crossings = 0;
  for (size_t i = FramesIn(from) + 1; i < FramesIn(to); ++i) crossings += mono[i - 1] < 0 && mono[i] >= 0;
  return crossings / (to - from);
}

TEST(Score, SharesBarsEvenlyAndFollowsTheChords) {
  // At tempo 120 a bar lasts 2 seconds and each of its four parts 0.5. C5 starts at 0 and is held
  // by the dash until 1, the brackets split the third part into 1 and 1.25, the dot is a rest, and
  // % plays the bar again from 2.
  const Score score(Data::FromYaml("{tempo: 120, chords: C | Am/E G, melody: flute C5 - (D Eb) . | %, bass: 1 5 1 3}"));
  std::vector<int> melody, bass;
  std::vector<double> starts;
  for (const Note& note : score.Lines()[0].notes) melody.push_back(note.key), starts.push_back(note.start);
  for (const Note& note : score.Lines()[1].notes) bass.push_back(note.key);

  EXPECT_THAT(melody, ElementsAre(72, 74, 75, 72, 74, 75));
  EXPECT_THAT(starts, ElementsAre(0, 1, 1.25, 2, 3, 3.25));
  EXPECT_NEAR(score.Lines()[0].notes[0].length, 1, 0.1);
  // The one bar of bass serves both bars of chords. Over C, 1 5 1 3 gives 36 43 36 40. In the
  // second bar each chord has two parts: Am/E takes its 1 from the E after the slash, 40, and its
  // 5 is 52, while G gives 43 and 47.
  EXPECT_THAT(bass, ElementsAre(36, 43, 36, 40, 40, 52, 43, 47));
}

TEST(Score, RingsOnIntoTheNextTurnOfItsLoop) {
  const Recording tune = Score(Data::FromYaml("{tempo: 120, melody: vibraphone . . . A4}")).Render();
  // Four beats at this tempo make 2 seconds. The only note starts at 1.5 and rings past the end,
  // so the beginning, otherwise a rest, must hold what is left of the ring.
  EXPECT_EQ(tune.Frames(), FramesIn(2));
  EXPECT_GT(Peak(std::span(tune.samples).first(1000)), Peak(tune.samples) / 20);
}

TEST(Recipe, PlacesBendsAndRepeatsItsSteps) {
  const Blocks blocks = {{"peep", Data("tone 500 0.1 env=hold")}};
  // From 0.2 the block's tone of 500 plays at twice its pitch for 0.3. It starts again 0.5 later,
  // 1.5 times higher: 1000 Hz from 0.2 and 1500 from 0.7, with silence between.
  const Recording effect = Recipe(Data("peep at=0.2 pitch=2 length=0.3 x=2 every=0.5 rise=1.5"), blocks).Render();
  EXPECT_EQ(Hertz(effect, 0, 0.19), 0);
  EXPECT_NEAR(Hertz(effect, 0.2, 0.5), 1000, 10);
  EXPECT_EQ(Hertz(effect, 0.51, 0.69), 0);
  EXPECT_NEAR(Hertz(effect, 0.7, 1), 1500, 10);
}

TEST(Recipe, HeldSoundsLoopWithoutAJumpOrADip) {
  // In 1 second 101.3 Hz makes no whole number of turns, so a plain cut would leave a jump at the
  // seam.
  for (const char* step : {"tone 101.3 1 env=hold tremolo=2.4/0.2", "noise 150 1 pass=low env=hold"}) {
    std::vector<float> loop = Effect(fmt::format("{{loop: 1, mix: {}}}", step)).samples;
    ASSERT_EQ(loop.size(), FramesIn(1));
    // Moves the last 8 samples to the front, so that index 7 is the loop's end and index 8 its
    // beginning.
    std::ranges::rotate(loop, loop.end() - 8);
    EXPECT_NEAR(loop[7], loop[8], 0.04) << step;
    EXPECT_GT(Peak(std::span(loop).first(16)), 0.05) << step;
  }
}

TEST(Recording, LoopsAreCentredOnZeroAndKeepTheirSeam) {
  // A stereo sound, each side off zero in its own way, and a silent half turn past its loop.
  const size_t turn = FramesIn(1);
  Recording sound{.channels = 2};
  for (size_t i = 0; i < turn; ++i) {
    const auto wave = static_cast<float>(0.1 * std::sin(2 * M_PI * 5 * static_cast<double>(i) / turn));
    sound.samples.insert(sound.samples.end(), {0.3f + wave, -0.2f + wave});
  }
  // The silent tail must add nothing when it is folded onto the start. Were the sides' offsets
  // taken off it as well, it would shift the first half of the loop against the second and leave a
  // step at the seam.
  sound.samples.resize(sound.samples.size() + turn);
  sound.FoldIntoLoop(turn);
  ASSERT_EQ(sound.Frames(), turn);
  for (int side = 0; side < 2; ++side) {
    double sum = 0;
    for (size_t i = side; i < sound.samples.size(); i += 2) sum += sound.samples[i];
    EXPECT_NEAR(sum / turn, 0, 1e-4) << side;
    EXPECT_NEAR(sound.samples[side], sound.samples[sound.samples.size() - 2 + side], 0.01) << side;
  }
}

// Sounds are cooked on many threads in no set order; what one sounds like must not depend on what came before it.
// "Amazing!" ends on a held "ng", which stopped on itself as if cut off: the voice lets it go instead.
TEST(Recording, ALineThatEndsOnAHeldSoundDiesAway) {
  for (const auto& [language, line] :
       {std::pair("English", "Strike! Amazing!"), std::pair("Russian", "Страйк! Вот это да!")}) {
    const Recording spoken = Speak(language, line);
    EXPECT_LT(20 * std::log10(spoken.Measure().ending), -17) << language;
  }
}

TEST(Recording, ALineOrATuneSoundsTheSameWhateverWasMadeBeforeIt) {
  for (const auto& [language, line, other] : {std::tuple("English", "Over the net!", "Something else, and longer."),
                                              std::tuple("Russian", "Через сетку!", "Что-то совсем другое.")}) {
    const Recording first = Speak(language, line);
    (void)Speak(language, other);
    EXPECT_EQ(Speak(language, line).samples, first.samples) << language;
  }
  // Down to the bytes of the file, which a decoder reads whole.
  const Recording beep = Effect("tone 500 0.3");
  const std::string encoded = beep.ToVorbis();
  EXPECT_EQ(beep.ToVorbis(), encoded);
  EXPECT_EQ(Recording::Decode(encoded).Frames(), beep.Frames());

  const Note kNotes[] = {{.start = 0, .length = 0.3, .program = 73, .key = 72}, {.start = 0.1, .program = kDrumKit}};
  // Between the two performances only the first note is played, for a different length, and that
  // must leave nothing behind.
  const Recording first = Perform(kNotes, 0.5);
  (void)Perform(std::span(kNotes).first(1), 1);
  EXPECT_EQ(Perform(kNotes, 0.5).samples, first.samples);
}

class CookedSounds : public testing::Test {
 protected:
  // Every call writes the same file and keeps the output and the cache, so a second call is a cook
  // after an edit. A mistake may be reported or thrown; either way its text is returned, and
  // success gives the empty string.
  std::string CookText(std::string_view yaml) {
    WriteFile(_options.content / "game/my.sounds.yaml", yaml);
    try {
      const Report report = Cook(_options);
      return report.errors.empty() ? "" : report.errors.front();
    } catch (const engine::DataError& error) {
      return error.what();
    }
  }

  std::filesystem::path FileOf(std::string_view name) const {
    Catalog::Mount(_options.out);
    const engine::ContentEntry& entry = *Catalog::Find("sound", name);
    return entry.FilePath(entry.Describe()["file"].Text());
  }
  Recording Heard(std::string_view name) const { return Recording::Decode(ReadFile(FileOf(name))); }

  const Options _options{TestFolder() / "source", TestFolder() / "cooked", TestFolder() / "cache"};
};

TEST_F(CookedSounds, AreLevelledAlikeAndNeverClip) {
  // A line that ends on a vowel, whose fall the speech synthesiser once kept to itself, fails to cook if cut short.
  ASSERT_EQ(CookText("faint: tone 800 0.5 env=hold gain=0.001\n"
                     "wild: [noise 900 0.5 env=hold gain=50, tone 300 0.5 gain=20]\n"
                     "tap: [tone 760>600 0.045, noise 2400 0.025 q=3 gain=0.7]\n"
                     "knock: [tone 420>340 0.07, tone 980 0.035 gain=0.5, noise 1500 0.02 q=2 gain=0.6]\n"
                     "tune: {tempo: 200, chords: C, accompaniment: strum, bass: walk, drums: pop}\n"
                     "hi: {English: Hello there, Russian: Хорошая попытка!}"),
            "");
  for (const char* name : {"NonLanguage/faint", "NonLanguage/wild", "NonLanguage/tap", "NonLanguage/knock",
                           "NonLanguage/tune", "MultiLanguage/English/hi", "MultiLanguage/Russian/hi"}) {
    const Recording sound = Heard(std::string("Sounds/") + name);
    // Gains of 0.001 and 50 must come out equally loud, so a recipe's gain balances the steps of a
    // mix and does not set the level of the whole.
    EXPECT_NEAR(sound.Loudness(), 0.15, 0.03) << name;
    EXPECT_LT(Peak(sound.samples), 0.9) << name;
  }
}

// Each case is a sound as it came out of the encoder.
TEST(Recording, FaultsAreWhatAListenerWouldNotice) {
  const auto tone = [](double seconds, float size, float fall_per_second) {
    Recording sound;
    for (size_t i = 0; i < FramesIn(seconds); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      // With a fall of 12 a second the tone is down to exp(-7.2), under a thousandth, after 0.6
      // seconds; with 0 it is as strong at the end as at the start.
      sound.samples.push_back(static_cast<float>(size * std::exp(-fall_per_second * t) * std::sin(2 * M_PI * 440 * t)));
    }
    return sound;
  };
  const auto levelled = [](Recording sound) {
    sound.Level(1);
    return sound;
  };
  const auto trimmed = [](Recording sound) {
    sound.TrimEnd();
    return sound;
  };
  const auto square = [](Recording sound) {
    for (float& sample : sound.samples) sample = sample > 0 ? 1.2f : -1.2f;
    return sound;
  };
  const Recording ringing = tone(0.6, 1, 12), held = tone(0.6, 1, 0);
  struct Case {
    const char* what;
    Recording sound;
    float volume;
    Ending ending;
    const char* fault;
  };
  // The same held tone is right or wrong by how it is meant to end: trimmed, it fails as kDiesAway
  // and passes as kSharp; untrimmed, it fails as kSharp and passes as kLoops.
  const Case kCases[] = {
      {"levelled", levelled(trimmed(ringing)), 1, Ending::kDiesAway, ""},
      {"softer, as asked", levelled(trimmed(ringing)), 0.3f, Ending::kDiesAway, ""},
      {"far under", tone(0.6, 0.05f, 12), 1, Ending::kSharp, "dB under the level"},
      {"clipped", square(held), 0.5f, Ending::kLoops, "clips"},
      {"cut short", trimmed(levelled(held)), 1, Ending::kDiesAway, "stops short"},
      {"a beep may stop", trimmed(levelled(held)), 1, Ending::kSharp, ""},
      {"starting at its loudest", levelled(held), 1, Ending::kSharp, "clicks"},
      {"a loop goes round", levelled(held), 1, Ending::kLoops, ""},
  };
  for (const Case& test : kCases) {
    const std::string fault = FaultIn(test.sound.Measure(), test.volume, test.ending);
    // Every text contains the empty one, so a case that expects no fault has to be compared with
    // it exactly.
    if (*test.fault) {
      EXPECT_THAT(fault, HasSubstr(test.fault)) << test.what;
    } else {
      EXPECT_EQ(fault, "") << test.what;
    }
  }
}

TEST_F(CookedSounds, FollowTheirBlocksAndGiveWayToRecordings) {
  const std::string sounds = "peep: pip\nhi: {English: Hello, Russian: Привет}\n";
  ASSERT_EQ(CookText(sounds + "blocks: {pip: tone 500 0.3}"), "");
  // The text gives hi a spoken English line as well, and the recording must win over it.
  WriteFile(_options.content / "game/English/hi.ogg", Effect("tone 700 0.3").ToVorbis());
  // A recorded rumble that loops, and so starts and stops at full strength.
  WriteFile(_options.content / "game/rumble.ogg", Effect("{loop: 1, mix: noise 150 1 pass=low env=hold}").ToVorbis());
  // The line for peep is the same in both cooks and only the block it uses changes, so hearing 900
  // shows that it was cooked again.
  ASSERT_EQ(CookText(sounds + "blocks: {pip: tone 900 0.3}"), "");

  EXPECT_NEAR(Hertz(Heard("Sounds/NonLanguage/peep"), 0, 0.2), 900, 15);
  EXPECT_NEAR(Hertz(Heard("Sounds/MultiLanguage/English/hi"), 0, 0.2), 700, 15);
  EXPECT_EQ(Heard("Sounds/NonLanguage/rumble").Frames(), FramesIn(1));
}

TEST_F(CookedSounds, MistakesNameTheirFileAndLine) {
  const std::pair<const char*, const char*> kCases[] = {
      {"a: splosh", "'splosh' is not"},
      {"a: tone 400 0.1 gian=2", "'gian='"},
      {"a: tone 400 0.1 gain=0", "silent"},
      {"a: [noise 3000 0.002 env=hold, tone 200 0.3 gain=0.0005]", "dB under the level"},
      {"blocks: {b: b}\na: b", "made of itself"},
      {"a: {tempo: 100, melody: C4 H}", "'H' is not"},
      {"a: {tempo: 100, melody: (C4 D}", "brackets"},
      {"a: {tempo: 100, bass: walk}", "has none"},
      {"a: {tempo: 100, chords: C | F, melody: C | D | E}", "do not fit"},
      {"a: {English: Hello}", "Russian"},
      {"fine: tone 500 0.1", "cannot be told from 'Fine'"},
  };
  for (const auto& [yaml, problem] : kCases) {
    EXPECT_THAT(CookText(std::string("Fine: tone 400 0.1\n") + yaml),
                testing::AllOf(HasSubstr("game/my.sounds.yaml:2"), HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace cook
