// The paper cone, opened by its scene: the lesson's two tubes and first stroke, painting part by part and changing
// paints, the question at the end of painting, the glue, and the strips, one on the cone at a time.
#include <numeric>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/formats/files.h"
#include "engine/render/texture.h"
#include "support/player.h"
#include "support/screen_size.h"
#include "support/test_folder.h"

namespace {

constexpr char kGame[] = "ColoringCone";
constexpr int kParts = 8;

std::string PictureOf(Player& child, int part) {
  return child.Find(fmt::format("Cone/Parts/Part{}", part))["picture"].Text();
}

// A stroke through the middles of these parts.
void Rub(Player& child, const std::vector<int>& parts) {
  std::vector<Spot> points;
  for (const int part : parts) points.emplace_back(child.Find(fmt::format("Cone/Parts/Part{}", part)).screen);
  child.Stroke(points, 0.15);
}

TEST(ColoringCone, IsPaintedPartByPartThenGluedAndDressedInOneStripAtATime) {
  Player child({.scene = kGame});
  child.Wait(1);
  EXPECT_FALSE(child.Sees("Accept"));

  // The lesson: a tube, another tube, and then the cone.
  const auto finger_near = [&](const std::string& query) {
    child.Wait(0.9);
    return std::abs(child.Find("Finger").screen.x - child.Find(query).screen.x) < 60;
  };
  EXPECT_TRUE(finger_near("Tubes/Tube0"));
  child.Tap("Tubes/Tube0/Look");
  EXPECT_TRUE(finger_near("Tubes/Tube3"));
  child.Tap("Tubes/Tube3/Look");
  EXPECT_TRUE(child.Find("Tubes/Tube3/Glow").active);
  EXPECT_FALSE(child.Sees("Tubes/Tube0/Glow")) << "one tube is picked at a time";
  EXPECT_FALSE(child.Setting("ColoringConeTutorial").IsNumber());

  std::vector<int> all(kParts);
  std::iota(all.begin(), all.end(), 0);
  Rub(child, all);
  for (int part = 0; part < kParts; ++part)
    EXPECT_THAT(PictureOf(child, part), testing::EndsWith("cone" + std::to_string(part) + "_sky"));
  EXPECT_EQ(child.Setting("ColoringConeTutorial"), 1) << "the first stroke ends the lesson";
  EXPECT_TRUE(child.Happened("sound", "SFX_cone_paint_1") || child.Happened("sound", "SFX_cone_paint_2"));

  // Another paint goes on where the finger goes next, and nowhere else.
  child.Tap("Tubes/Tube1/Look");
  Rub(child, {0, 1});
  EXPECT_THAT(PictureOf(child, 0), testing::EndsWith("cone0_sun"));
  EXPECT_THAT(PictureOf(child, 5), testing::EndsWith("cone5_sky"));

  // Done? Not yet: painting goes on. Then yes.
  child.Tap("Accept");
  child.WaitToSee("Question/Card/No", 2);
  child.Wait(0.4);
  child.Tap("Question/Card/No");
  child.Wait(0.5);
  Rub(child, {6, 7});
  EXPECT_THAT(PictureOf(child, 7), testing::EndsWith("cone7_sun"));
  child.Tap("Accept");
  child.WaitToSee("Question/Card/Yes", 2);
  child.Wait(0.4);
  child.Tap("Question/Card/Yes");
  child.Wait(1);
  Rub(child, {2, 3});
  EXPECT_THAT(PictureOf(child, 2), testing::EndsWith("cone2_sky")) << "painting is over";
  EXPECT_FALSE(child.Sees("Accept"));

  // The glue tube comes, is tapped, presses its drop onto the cone and goes.
  child.Wait(0.5);
  child.Tap(child.WaitToSee("GlueTube", 3));
  child.WaitForEvent("sound", "krem - капнул крем", 3);
  child.WaitToSee("StripsPanel/Stars", 4);
  child.Wait(0.7);
  EXPECT_FALSE(child.Sees("GlueTube"));

  // Strips: one on the cone at a time, and a tap on the one already on it changes nothing.
  child.Tap("StripsPanel/Stars");
  EXPECT_TRUE(child.Sees("Cone/Strips/Stars"));
  child.Tap("StripsPanel/Beads");
  EXPECT_TRUE(child.Sees("Cone/Strips/Beads"));
  EXPECT_FALSE(child.Sees("Cone/Strips/Stars"));
  child.ForgetEvents();
  child.Tap("StripsPanel/Beads");
  EXPECT_FALSE(child.Happened("sound", "SFX_cone_strip"));
  child.Tap("StripsPanel/Stars");
  EXPECT_TRUE(child.Happened("sound", "SFX_cone_strip"));
  EXPECT_FALSE(child.Sees("Cone/Strips/Beads"));

  // It never ends by itself: home leads to the map. A new visit has no lesson.
  child.Tap("Home");
  child.Until("Map");
  child.Restart({.scene = kGame});
  child.Wait(2);
  EXPECT_FALSE(child.Sees("Finger"));
  child.Tap("Tubes/Tube5/Look");
  Rub(child, {4});
  EXPECT_THAT(PictureOf(child, 4), testing::EndsWith("cone4_orange"));
}

// The card that asks whether the cone is done shows the cone as she has painted it, and the glue tube stands whole on
// the screen as it presses onto the cone's tip, at every shape of screen; the room's things stand whole or are left
// out, and its window stands whole. The strips' buttons then show her cone under their strips.
TEST(ColoringCone, TheDoneCardShowsThePaintedConeAndTheGlueTubePressesWholeOnScreen) {
  for (const char* screen : {"1024x768", "1280x720", "1600x720"}) {
    SCOPED_TRACE(screen);
    Player child(AtScreenSize({.scene = kGame, .settings = {{"ColoringConeTutorial", 1}}}, screen));
    child.Wait(1);
    const engine::Rect whole{{0, 0}, child.ScreenSize()};
    const auto under_all = [](const SeenNode& thing) {
      return thing.path.ends_with("Wall") || thing.path.ends_with("Lights") ||
             thing.path.find("Table") != std::string::npos;
    };
    EXPECT_GE(ExpectWholeOrOffAndClearOf(child, "Corner/*", {}, under_all), 3) << "the window, the stand and more";
    // The paint tubes stand before the table: the scissors, the ruler and the mitten lie beside them, not under them.
    for (const char* beside : {"Corner/Scissors", "Corner/Ruler", "Corner/Mitten"}) {
      const engine::Rect thing = *child.Find(beside).bounds;
      for (const SeenNode& tube : child.FindAll("Tubes/*"))
        EXPECT_FALSE(tube.bounds->Overlaps(thing)) << beside << " lies under " << tube.path;
    }
    EXPECT_TRUE(child.Find("Corner/Window").bounds) << "the window is left out";
    child.Tap("Tubes/Tube3/Look");
    std::vector<int> all(kParts);
    std::iota(all.begin(), all.end(), 0);
    Rub(child, all);
    child.Tap("Accept");
    child.WaitToSee("Question/Card/Yes", 2);
    child.Wait(0.4);

    // Sky blue where the card shows the cone, not the paper of a cone still bare.
    const auto painted = [&](const std::string& query, const std::string& name) {
      const std::filesystem::path file = TestFolder() / fmt::format("{}-{}.png", name, screen);
      child.Shot(file);
      const auto shot = engine::Texture::Decode(engine::ReadFile(file).value());
      if (!shot) return false;
      const engine::Rect cone = *child.Find(query).bounds;
      int blue = 0, looked = 0;
      for (float y = 0.45f; y < 0.9f; y += 0.05f, ++looked) {
        const engine::Vec2 at = glm::mix(cone.min, cone.max, engine::Vec2(0.5f, y));
        const engine::Pixel pixel = engine::Pixel::From(shot->At({int(at.x), shot->Height() - 1 - int(at.y)}));
        if (pixel.b > pixel.r + 60) ++blue;
      }
      return blue > looked / 2;
    };
    EXPECT_TRUE(painted("Question/Card/Cone", "card")) << "the card's cone is not the painted one";

    child.Tap("Question/Card/Yes");
    child.Wait(1.5);
    child.Tap(child.WaitToSee("GlueTube", 3));
    child.Wait(0.7);  // on the cone
    const engine::Rect tube = *child.Find("GlueTube").bounds;
    EXPECT_TRUE(whole.Contains(tube.min) && whole.Contains(tube.max))
        << "the tube reaches " << tube.min.x << ", " << tube.min.y << " to " << tube.max.x << ", " << tube.max.y;
    EXPECT_LT(glm::distance(tube.Center(), child.Find("Cone/Glue").screen), child.ScreenSize().y / 4)
        << "the tube is by the cone's tip";

    // The strips' buttons show her cone under each strip too.
    child.Wait(2.5);
    EXPECT_TRUE(painted("StripsPanel/Beads/Cone", "strips")) << "the strip's button shows a bare cone";

    // Once a strip is on, the done button stands clear of the cone and of everything on the table and the wall.
    child.Tap("StripsPanel/Beads");
    const SeenNode done = child.WaitToSee("Hud/Done", 2);
    child.Wait(0.5);
    const engine::Rect button = *child.LookAgain(done).bounds;
    for (const std::string query : {"Corner/*", "Cone/Parts/*"}) {
      for (const SeenNode& thing : child.FindAll(query)) {
        const bool under_all = thing.path.ends_with("Wall") || thing.path.ends_with("Lights") ||
                               thing.path.find("Table") != std::string::npos;
        if (!under_all && thing.bounds)
          EXPECT_FALSE(thing.bounds->Overlaps(button)) << "the button is over " << thing.path;
      }
    }
  }
}

// Off the lesson's way: she paints with the first tube before she takes the second, so the done button is there while
// the finger shows the cone. The question that the button asks covers the cone, and the finger waits out of sight
// until it has gone.
TEST(ColoringCone, TheLessonsFingerKeepsOutOfSightWhileTheQuestionCoversTheCone) {
  Player child({.scene = kGame});
  child.Wait(1);
  child.Tap("Tubes/Tube0/Look");
  Rub(child, {0, 1});
  child.WaitToSee("Accept", 2);
  child.Tap("Tubes/Tube3/Look");
  child.Wait(0.9);
  const auto finger_on_cone = [&] {
    const engine::Vec2 from = child.PointOf("Cone/Parts/Part2"), to = child.PointOf("Cone/Parts/Part5");
    return child.Sees("Finger") && std::abs(child.PointOf("Finger").x - (from.x + to.x) / 2) < 150;
  };
  ASSERT_TRUE(finger_on_cone());
  child.Tap("Accept");
  child.WaitToSee("Question/Card/No", 2);
  child.Wait(0.5);
  EXPECT_FALSE(child.Sees("Finger")) << "it would show the cone through the question";
  child.Tap("Question/Card/No");
  child.WaitFor("the finger on the cone again", finger_on_cone, 2);
  Rub(child, {2, 3});
  EXPECT_EQ(child.Setting("ColoringConeTutorial"), 1);
}

// The same, but she says that it is done before the lesson's stroke: the lesson ends with the painting, and no finger
// goes on showing a cone that takes no more paint.
TEST(ColoringCone, TheLessonEndsWithThePaintingDoneBeforeItsStroke) {
  Player child({.scene = kGame});
  child.Wait(1);
  child.Tap("Tubes/Tube0/Look");
  Rub(child, {0, 1});
  child.Tap(child.WaitToSee("Accept", 2));
  child.WaitToSee("Question/Card/Yes", 2);
  child.Wait(0.4);
  child.Tap("Question/Card/Yes");
  child.Wait(1);
  EXPECT_FALSE(child.Sees("Finger"));
  EXPECT_EQ(child.Setting("ColoringConeTutorial"), 1);
  child.Tap(child.WaitToSee("GlueTube", 3));
  child.WaitToSee("StripsPanel/Stars", 5);
}

}  // namespace
