/*
 * Bowls one game per test, at offset 0 or 1.9, then checks which panel came up and what the
 * settings hold.
 */
#include "support/bowler.h"

namespace {

constexpr char kDiamonds[] = "ResourceCount-Diamonds";

// Each test starts with 100 diamonds, so the expected totals include them: 130 is a reward of 30,
// 110 one of 10.
PlayOptions AtTheLane() { return {.scene = "Bowling", .settings = {{kDiamonds, 100}}}; }

TEST(BowlingPlay, DownTheMiddleWinsThirtyDiamonds) {
  Player player(AtTheLane());
  BowlAGame(player, 0);
  EXPECT_TRUE(player.Happened("sound", "zumclub_23"));
  EXPECT_EQ(player.FindAll("BowlingLeaderboardWinPanel").size(), 1u);
  EXPECT_EQ(player.Setting(kDiamonds), 130);
  EXPECT_EQ(player.Setting("Bowling_tutorial"), 1);
}

TEST(BowlingPlay, AlongTheEdgeLosesAndStillPaysTen) {
  Player player(AtTheLane());
  BowlAGame(player, 1.9f);
  EXPECT_EQ(player.FindAll("BowlingLosePanel").size(), 1u);
  EXPECT_EQ(player.Setting(kDiamonds), 110);
  EXPECT_THAT(player.Setting("Bowling_Score").Text(), testing::HasSubstr("Result"));
}

}  // namespace
