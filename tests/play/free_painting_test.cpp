// Free painting, entered from the drawing club's studio: two fingers drawing at once, a sticker placed, dragged,
// pinched and twisted, undo, the done button and its diamonds, and the way back to the club.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_visitor.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr char kClub[] = "DrawClubLocation", kGame[] = "FreePainting";
constexpr char kDiamonds[] = "ResourceCount-Diamonds";
constexpr char kDoor[] = "EntryPointController:nextCabinet=PAINT_STUDIO";

class FreePaintingVisit : public testing::Test {
 protected:
  // A point of the paper as the screen shows it, from its middle, in units of the world.
  Vec2 OnPaper(Vec2 offset) { return child.ScreenPoint(child.Find("Board/Paper").world + Vec3(offset, 0)); }

  // Two fingers, down together and moving in the same frames.
  void TwoFingers(Vec2 from0, Vec2 to0, Vec2 from1, Vec2 to1, int steps = 24) {
    child.Press(OnPaper(from0), 0);
    child.Press(OnPaper(from1), 1);
    for (int step = 1; step <= steps; ++step) {
      const float t = float(step) / float(steps);
      child.MoveTo(OnPaper(glm::mix(from0, to0, t)), 0, 0);
      child.MoveTo(OnPaper(glm::mix(from1, to1, t)), 0, 1);
    }
    child.Lift(1);
    child.Lift(0);
    child.Wait(0.3);
  }

  // The points of each line that shows, in tree order: a line's points are numbered from one.
  std::vector<std::vector<Vec3>> Lines() {
    std::vector<std::vector<Vec3>> lines;
    for (const SeenNode& point : child.FindAll("CurvedLinePoint")) {
      if (point.path.ends_with("Point [1]")) lines.emplace_back();
      lines.back().push_back(point.world);
    }
    return lines;
  }

  void LeaveThePanel() { child.LeaveWinPanel(kGame, kClub); }

  ClubVisitor child{{.scene = "Map", .settings = PastTheSportLessons({{"MapTutorial", 1}, {kDiamonds, 100}})}};
};

TEST_F(FreePaintingVisit, TwoFingersAStickerAndUndoThenDonePaysTenAndLeadsToTheClub) {
  child.Tap("Clubs/Art");
  child.Until(kClub);
  child.Wait(2);
  child.LookAt(kDoor);
  child.Bring("PersonageActivity", kDoor);
  child.Until(kGame);
  child.Wait(1.5);
  EXPECT_TRUE(child.Happened("sound", "zumclub_62"));
  EXPECT_FALSE(child.Sees("Done"));

  // Each finger draws its own line, and only along its own way.
  TwoFingers({-4, 2.5f}, {3, 2}, {-3, -2.5f}, {4, -1});
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& points : lines) {
    EXPECT_GT(points.size(), 10u);
    const bool upper = points.front().y > 0.25f;
    EXPECT_TRUE(std::ranges::all_of(points, [&](const Vec3& at) { return (at.y > 0.25f) == upper; }));
  }
  child.WaitToSee("Done", 2);

  // A sticker comes in small in the middle, follows one finger, and two fingers anywhere make it larger and turn it.
  child.Tap("StickersButton");
  child.Wait(0.6);
  child.Tap("Stickers/Cat");
  child.Wait(0.3);
  SeenNode sticker = child.Find("StickerController");
  EXPECT_NEAR(sticker.scale.x, 0.2f, 1e-3f);
  EXPECT_NEAR(sticker.world.x, 0, 1e-3f);
  child.Drag(sticker, OnPaper({-2.5f, 1.5f}), 0.6);
  sticker = child.LookAgain(sticker);
  EXPECT_NEAR(sticker.world.x, -2.5f, 0.3f);
  EXPECT_NEAR(sticker.world.y, child.Find("Board/Paper").world.y + 1.5f, 0.3f);
  TwoFingers({0.5f, -1}, {-1, -2.5f}, {2.5f, -1}, {4.5f, 1});
  sticker = child.LookAgain(sticker);
  EXPECT_GT(sticker.scale.x, 0.3f);
  EXPECT_LE(sticker.scale.x, 1);
  EXPECT_GT(std::abs(sticker.angle), 10);
  EXPECT_EQ(Lines().size(), 2u) << "fingers on stickers paint nothing";
  EXPECT_TRUE(child.Happened("sound", "SFX_sticker_in"));

  // Undo takes back the newest first, one at a time, and the paper is white again.
  child.Tap("Undo");
  EXPECT_FALSE(child.Sees("StickerController"));
  EXPECT_EQ(Lines().size(), 2u);
  child.Tap("Undo");
  child.Tap("Undo");
  EXPECT_TRUE(Lines().empty());

  child.Tap("Done");
  child.WaitToSee("FreePaintingWinPanel", 3);
  EXPECT_EQ(child.Setting(kDiamonds), 110);
  EXPECT_FALSE(child.Setting("FreePaintingPhoto").IsNull()) << "the club's frame shows the painting";
  LeaveThePanel();
}

TEST_F(FreePaintingVisit, TwentyItemsPayThirtyEvenWhenSomeAreTakenBack) {
  child.Tap("Clubs/Art");
  child.Until(kClub);
  child.Wait(2);
  child.LookAt(kDoor);
  child.Bring("PersonageActivity", kDoor);
  child.Until(kGame);
  child.Wait(1);
  for (int stroke = 0; stroke < 20; ++stroke) {
    const float y = 3.2f - 0.32f * float(stroke);
    child.Drag(OnPaper({-4, y}), OnPaper({4, y}), 0.2);
  }
  child.Tap("Undo");
  child.Tap("Undo");
  EXPECT_EQ(Lines().size(), 18u);
  child.Tap("Done");
  child.WaitToSee("FreePaintingWinPanel", 3);
  EXPECT_EQ(child.Setting(kDiamonds), 130);
  LeaveThePanel();
}

// Leaving in the middle of a stroke, with a sticker held, or paused while two fingers paint, logs nothing, and she
// finds the studio as fresh as ever when she comes back in the same run.
TEST_F(FreePaintingVisit, LeavingWhilePaintingOrPausedLogsNothingAndASecondVisitStartsAfresh) {
  child.Tap("Clubs/Art");
  child.Until(kClub);
  child.Wait(2);
  const auto go_in = [&] {
    child.LookAt(kDoor);
    child.Bring("PersonageActivity", kDoor);
    child.Until(kGame);
    child.Wait(1.5);
  };
  go_in();
  child.Press(OnPaper({-3, 1}), 0);
  child.MoveTo(OnPaper({0, 1.5f}), 0.3, 0);
  child.Press("Home", 1);  // the other hand, while the first still paints
  child.Wait(0.1);
  child.Lift(1);
  child.Until(kClub);
  child.Lift(0);
  child.Wait(2);

  go_in();
  EXPECT_TRUE(Lines().empty());
  EXPECT_FALSE(child.Sees("Done"));
  EXPECT_FALSE(child.Sees("StickerController"));
  child.Press(OnPaper({-3, -1}), 0);
  child.Press(OnPaper({3, 1}), 1);
  child.MoveTo(OnPaper({-1, -2}), 0.3, 0);
  child.MoveTo(OnPaper({1, 2}), 0.3, 1);
  child.Pause();
  child.Resume();
  child.MoveTo(OnPaper({1, -2}), 0.3, 0);
  child.MoveTo(OnPaper({-1, 2}), 0.3, 1);
  child.Lift(1);
  child.Lift(0);
  child.Wait(0.3);
  EXPECT_EQ(Lines().size(), 2u);
  child.Tap("StickersButton");
  child.Wait(0.6);
  child.Tap("Stickers/Star");
  child.Wait(0.3);
  child.Press(child.Find("StickerController"), 0);
  child.MoveTo(OnPaper({2, 2}), 0.3, 0);
  child.PressKey("Escape");  // the device's back, with the sticker in hand
  child.Until(kClub);
  child.Lift(0);
  child.Wait(1);
}

}  // namespace
