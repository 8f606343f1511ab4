// Colour mixing, entered from the drawing club's colour lab: the lesson, two dips that make the sample's colour, the
// bar and the diamonds that follow from the mix on the brush, the leaderboard, the way back, and a second visit.
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_visitor.h"

namespace {

constexpr char kClub[] = "DrawClubLocation", kGame[] = "MixColors";
constexpr char kDiamonds[] = "ResourceCount-Diamonds";
constexpr char kDoor[] = "EntryPointController:nextCabinet=COLOR_MIX";
constexpr double kMixSeconds = 2.6;  // two seconds on the paper take the brush all the way to the mix

struct Rgb {
  double r = 1, g = 1, b = 1;
};

Rgb ColorOf(const SeenNode& node) {
  const auto& parts = node["color"].Items();
  return {parts.at(0).Float(), parts.at(1).Float(), parts.at(2).Float()};
}

Rgb Mix(Rgb a, Rgb b) {
  const auto part = [](double x, double y) { return std::sqrt((x * x + y * y) / 2); };
  return {part(a.r, b.r), part(a.g, b.g), part(a.b, b.b)};
}

double Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// What the bar should show for a mix: none when the brush never blended, and nothing sure for a poor mix.
std::optional<int> Percent(Rgb mix, Rgb sample) {
  if (Distance(mix, {}) < 1e-6) return 0;
  const double scores[] = {100 - std::abs(sample.r - mix.r) * 100, 100 - std::abs(sample.g - mix.g) * 100,
                           100 - std::abs(sample.b - mix.b) * 100};
  if (std::ranges::any_of(scores, [](double s) { return s < 10; }) ||
      std::ranges::count_if(scores, [](double s) { return s >= 50; }) < 2) {
    return std::nullopt;
  }
  return static_cast<int>(scores[0] + scores[1] + scores[2]) / 3;
}

class ColorMix : public testing::Test {
 protected:
  void GoIn() {
    child.LookAt(kDoor);
    child.Bring("PersonageActivity", kDoor);
    child.Until(kGame);
    child.WaitToSee("Brush/Handle", 8);
    child.Wait(1);
  }

  Rgb Sample() { return ColorOf(child.Find("Card/Swatch")); }
  Rgb OnTheBrush() { return ColorOf(child.Find("Brush/Bristles")); }
  std::vector<SeenNode> Jars() { return child.FindAll("ColorsPanel/Jar*"); }

  // She holds the brush by its handle, which comes under her finger where the brush meets it; the tip hangs below.
  engine::Vec2 FingerFor(engine::Vec2 tip_at) {
    const engine::Vec2 grip = child.ScreenPoint(child.Find("Tools/BrushPanel/Brush").world);
    return tip_at - (child.Find("Brush/Tip").screen - grip);
  }

  void TakeTheBrush() {
    child.Press("Brush/Handle");
    child.MoveTo(child.Find("Brush/Handle").screen + engine::Vec2(0, -60), 0.2);
  }

  // Lifts the brush just over the jars, below the paper, lowers it into one and lifts it out again.
  void Dip(const SeenNode& jar) {
    const SeenNode paper = child.Find("Papers/Paper");
    const double paper_bottom =
        child.ScreenPoint(paper.world - engine::Vec3(0, paper["_size"].Items().at(1).Float() / 2, 0)).y;
    const double jar_top = jar.screen.y - 70;
    const engine::Vec2 above(jar.screen.x, static_cast<float>((paper_bottom + jar_top) / 2));
    child.MoveTo(FingerFor(above), 0.3);
    child.MoveTo(FingerFor(jar.screen), 0.3);
    child.Wait(0.2);
    child.MoveTo(FingerFor(above), 0.3);
  }

  // Strokes to and fro over the middle of the paper.
  void Paint(double seconds) {
    const SeenNode paper = child.Find("Papers/Paper");
    const engine::Vec2 left = paper.screen + engine::Vec2(-110, 0), right = paper.screen + engine::Vec2(110, 40);
    child.MoveTo(FingerFor(left), 0.3);
    bool to_the_right = true;
    for (double spent = 0; spent < seconds; spent += 0.5, to_the_right = !to_the_right) {
      child.MoveTo(FingerFor(to_the_right ? right : left), 0.5);
    }
  }

  // Presses the final button and reads the bar once it has filled.
  int Finish() {
    child.Tap(child.WaitToSee("Hud/Final", 4));
    child.WaitFor(
        "the bar to fill", [&] { return child.Sees("Indicator") && child.Find("Indicator/Percent").text != "0%"; }, 6);
    child.Wait(2);
    const std::string percent = child.Find("Indicator/Percent").text;
    EXPECT_THAT(percent, testing::EndsWith("%"));
    return std::stoi(percent);
  }

  void BackToTheClub() { child.LeaveWinPanel(kGame, kClub); }

  ClubVisitor child{{.scene = "Map", .settings = PastTheSportLessons({{"MapTutorial", 1}, {kDiamonds, 100}})}};
};

TEST_F(ColorMix, TwoRightPaintsMakeTheSampleAndPayAllThirtyDiamondsThenAPoorerMixPaysItsShare) {
  child.Tap("Clubs/Art");
  child.Until(kClub);
  child.Wait(2);
  GoIn();
  EXPECT_TRUE(child.Happened("sound", "zumclub_64"));

  // The lesson's finger shows the brush first.
  const SeenNode finger = child.WaitToSee("Finger", 3);
  EXPECT_LT(std::abs(finger.screen.x - child.Find("Brush/Handle").screen.x), 120);

  // The sample is the mix of two of the five paints: she finds them by eye.
  const Rgb sample = Sample();
  const std::vector<SeenNode> jars = Jars();
  ASSERT_EQ(jars.size(), 5u);
  std::pair<size_t, size_t> pair{0, 0};
  double nearest = 10;
  for (size_t i = 0; i < jars.size(); ++i) {
    for (size_t j = i + 1; j < jars.size(); ++j) {
      const double off = Distance(Mix(ColorOf(jars[i]), ColorOf(jars[j])), sample);
      if (off < nearest) nearest = off, pair = {i, j};
    }
  }
  ASSERT_LT(nearest, 1e-4) << "no two paints make the sample";

  TakeTheBrush();
  Dip(jars[pair.first]);
  EXPECT_LT(Distance(OnTheBrush(), ColorOf(jars[pair.first])), 1e-4);
  EXPECT_TRUE(child.Happened("sound", "SFX_color_palette_tap"));
  Dip(jars[pair.second]);
  EXPECT_LT(Distance(OnTheBrush(), ColorOf(jars[pair.second])), 1e-4) << "a dip shows the fresh paint at first";
  EXPECT_FALSE(child.Sees("Hud/Final"));

  Paint(kMixSeconds);
  EXPECT_LT(Distance(OnTheBrush(), sample), 1e-4) << "painting carries the brush to the mix";
  EXPECT_TRUE(child.Sees("Lines/Holder"));
  child.Lift();
  child.Wait(0.6);
  EXPECT_TRUE(child.FindAll("Lines/Holder").empty()) << "letting go bakes the dabs into the paper";
  EXPECT_NE(child.Find("Papers/Paper/Sheet")["picture"].ToJson(), R"("minigames/art/color_mix/art/paper_sheet")");
  EXPECT_EQ(child.Setting("ColorMixTutorial"), 1);

  EXPECT_EQ(Finish(), 100);
  EXPECT_EQ(child.Find("Indicator/Gem/Text").text, "30");
  EXPECT_TRUE(child.Happened("sound", "zumclub_67"));
  child.WaitToSee("ColorMixLeaderboardWinPanel", 8);
  EXPECT_EQ(child.Setting(kDiamonds), 130);
  EXPECT_THAT(child.Setting("Player").Text(), testing::HasSubstr(R"("Result":100)"));
  BackToTheClub();
  const int back_with = child.Setting(kDiamonds).Int();  // the panel may have doubled them

  // Again, without the lesson: one paint alone, and the bar shows how near that comes.
  child.Wait(2);
  GoIn();
  EXPECT_FALSE(child.Sees("Finger"));
  const Rgb again = Sample();
  const std::vector<SeenNode> now = Jars();
  const auto farthest =
      std::ranges::max_element(now, {}, [&](const SeenNode& jar) { return Distance(ColorOf(jar), again); });
  child.Pause();
  child.Resume();
  TakeTheBrush();
  Dip(*farthest);
  Paint(1);
  const Rgb brush = OnTheBrush();
  EXPECT_LT(Distance(brush, ColorOf(*farthest)), 1e-4) << "the first dip mixes with itself";
  child.Lift();
  child.Wait(0.6);
  const int percent = Finish();
  if (const std::optional<int> expected = Percent(brush, again)) {
    EXPECT_NEAR(percent, *expected, 1);
  } else {
    EXPECT_THAT(percent, testing::AllOf(testing::Ge(0), testing::Le(9)));
  }
  child.WaitToSee("ColorMixLeaderboardWinPanel", 8);
  EXPECT_EQ(child.Setting(kDiamonds).Int(), back_with + percent * 30 / 100);
  EXPECT_THAT(child.Setting("Player").Text(), testing::HasSubstr(R"("Result":100)"));
  BackToTheClub();
}

// Once the view has come down onto the table, each thing that lies about on it shows whole or not at all at every
// shape, and never under the papers, the panels or Home. The paint splashes run under everything.
TEST(ColorMixTable, WhatLiesAboutShowsWholeOrNotAtAllAndClearOfThePanels) {
  for (const char* screen : {"1024x768", "1280x720", "1600x720"}) {
    SCOPED_TRACE(screen);
    Player child({.scene = kGame, .arguments = {"--size", screen}, .data_folder = screen});
    child.Wait(4);
    const engine::Rect whole{{0, 0}, child.ScreenSize()};
    std::vector<SeenNode> above;
    for (const char* thing : {"Papers/Mat", "Papers/Card/Back", "Tools/ColorsPanel", "Tools/BrushPanel",
                              "Tools/BrushPanel/Brush", "Hud/Home"}) {
      above.push_back(child.Find(thing));
    }
    int shown = 0;
    for (const char* thing : {"Sponge", "Crayon", "Scissors", "Pencil", "Palette", "Notebook", "SpareBrush", "Ruler"}) {
      const SeenNode seen = child.Find(std::string("Studio/") + thing);
      ASSERT_TRUE(seen.bounds) << thing;
      if (!seen.bounds->Overlaps(whole)) continue;
      ++shown;
      EXPECT_TRUE(whole.Contains(seen.bounds->min) && whole.Contains(seen.bounds->max)) << thing << " is cut";
      for (const SeenNode& panel : above) {
        ASSERT_TRUE(panel.bounds) << panel.path;
        EXPECT_FALSE(seen.bounds->Overlaps(*panel.bounds)) << thing << " under " << panel.path;
      }
    }
    EXPECT_GE(shown, 2);
  }
}

// What hangs on the wall shows whole or not at all while the whole wall is in view, clear of Home and of one another,
// and once the view has come down onto the table, the easel's legs stay out of it.
TEST(ColorMixStudio, WhatHangsOnTheWallShowsWholeOrNotAtAllApartAndNotOverTheTable) {
  for (const char* screen : {"1024x768", "1280x720", "1600x720"}) {
    SCOPED_TRACE(screen);
    Player child({.scene = kGame, .arguments = {"--size", screen}, .data_folder = screen});
    const engine::Rect whole{{0, 0}, child.ScreenSize()};
    const auto on_the_wall = [&](std::initializer_list<const char*> things) {
      std::vector<SeenNode> found;
      for (const char* thing : things) {
        for (const SeenNode& seen : child.FindAll(std::string("Studio/") + thing)) found.push_back(seen);
      }
      return found;
    };
    child.Wait(0.3);
    std::vector<SeenNode> shown;
    for (const SeenNode& thing :
         on_the_wall({"Window", "CurtainLeft", "CurtainRight", "Shelf", "Splash", "Lamp", "Poster", "Easel"})) {
      ASSERT_TRUE(thing.bounds) << thing.path;
      if (thing.bounds->Overlaps(whole)) shown.push_back(thing);
    }
    ASSERT_GE(shown.size(), 6u);
    const SeenNode home = child.Find("Hud/Home");
    for (size_t i = 0; i < shown.size(); ++i) {
      const SeenNode& thing = shown[i];
      EXPECT_TRUE(whole.Contains(thing.bounds->min) && whole.Contains(thing.bounds->max)) << thing.path << " is cut";
      EXPECT_FALSE(thing.bounds->Overlaps(*home.bounds)) << thing.path << " under Home";
      for (size_t j = i + 1; j < shown.size(); ++j) {
        EXPECT_FALSE(thing.bounds->Overlaps(*shown[j].bounds)) << thing.path << " over " << shown[j].path;
      }
    }
    child.Wait(4);
    for (const SeenNode& thing : on_the_wall({"Poster", "Easel"})) {
      EXPECT_FALSE(thing.bounds->Overlaps(whole)) << thing.path << " comes into the table's view";
    }
  }
}

}  // namespace
