// Toy painting, opened straight by its scene as the winter reception will open it: the finger's hints, both arrows,
// the check, a stroke on the toy that stays inside it, done, twenty snowflakes and the way back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/player.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr char kGame[] = "ToyPainting", kSnowflakes[] = "ResourceCount-Snowflake";
constexpr double kIdle = 5.5;  // the hint's patience, and a little more

// The toy in the middle of the carousel.
std::string Shown(Player& child) {
  for (const char* toy : {"Ball", "Star", "Bell", "Snowman"}) {
    if (std::abs(child.Find(std::string("Toys/") + toy).world.x) < 0.1f) return toy;
  }
  return "";
}

bool FingerNear(Player& child, const SeenNode& target, float pixels = 60) {
  if (!child.Sees("Finger")) return false;
  return glm::distance(child.Find("Finger").screen, child.LookAgain(target).screen) < pixels;
}

TEST(ToyPainting, HintsBothArrowsAStrokeOnTheToyAndDonePaysTwentySnowflakes) {
  Player child({.scene = kGame});
  child.WaitToSee("Right", 3);
  EXPECT_EQ(Shown(child), "Ball");
  EXPECT_FALSE(child.Sees("Confirm"));
  EXPECT_FALSE(child.Sees("Instruments"));

  // Left alone, she is shown an arrow.
  child.Wait(kIdle);
  EXPECT_TRUE(FingerNear(child, child.Find("Left")) || FingerNear(child, child.Find("Right")));

  // Each arrow brings the next toy; the right one sends the shown toy out to the left, the left one to the right.
  child.Tap("Right");
  child.Wait(1);
  EXPECT_FALSE(child.Sees("Finger"));
  EXPECT_EQ(Shown(child), "Star");
  EXPECT_LT(child.Find("Toys/Ball").world.x, -10);
  EXPECT_TRUE(child.Happened("sound", "SFX_toy_change"));
  child.Tap("Left");
  child.Wait(1);
  EXPECT_EQ(Shown(child), "Bell");
  EXPECT_GT(child.Find("Toys/Star").world.x, 10);
  const SeenNode confirm = child.WaitToSee("Confirm", 2);
  child.Wait(kIdle);
  EXPECT_TRUE(FingerNear(child, confirm)) << "once the check is there, the finger points at it";

  child.Tap("Confirm");
  child.Wait(1);
  EXPECT_FALSE(child.Sees("Confirm"));
  EXPECT_FALSE(child.Sees("Right"));
  EXPECT_TRUE(child.Sees("Instruments/Line"));
  child.Tap("Colours/Violet");

  // A stroke across the bell, begun on it and run off its side: its points are the bell's, and only where it is.
  const Vec3 bell = child.Find("Toys/Bell").world;
  child.Stroke({child.ScreenPoint(bell + Vec3(-1.5f, 1, 0)), child.ScreenPoint(bell + Vec3(0, 0, 0)),
                child.ScreenPoint(bell + Vec3(1.5f, -1, 0)), child.ScreenPoint(bell + Vec3(6, -1, 0))});
  const std::vector<SeenNode> points = child.FindAll("CurvedLinePoint");
  ASSERT_GT(points.size(), 3u);
  for (const SeenNode& point : points) {
    EXPECT_THAT(point.path, testing::HasSubstr("Toys/Bell/Paint/"));
    EXPECT_LT(glm::distance(Vec2(point.world), Vec2(bell)), 3);
  }

  // Idle while painting, the finger draws a stroke over the toy, to and fro.
  child.Wait(kIdle);
  const Vec3 first = child.Find("Finger").world;
  child.Wait(0.8);
  const Vec3 later = child.Find("Finger").world;
  EXPECT_GT(glm::distance(first, later), 0.3f);
  EXPECT_LT(glm::distance(Vec2(later), Vec2(bell)), 3);

  child.Tap("Done");
  child.WaitToSee("WinterEvent", 3);
  EXPECT_EQ(child.Setting(kSnowflakes), 20);
  EXPECT_FALSE(child.Sees("FreePaintingWinPanel"));
  child.LeaveWinPanel(kGame, "Map");
}

}  // namespace
