#include "support/player.h"

namespace {

constexpr char kDiamonds[] = "ResourceCount-Diamonds";
constexpr engine::Vec2 kOnTheLane{640, 500};

PlayOptions AtTheLane() { return {.scene = "Bowling", .settings = {{kDiamonds, 100}}}; }

// Stops the arrow near `x` and lets the ball go, whenever it is her turn, until the panel opens.
void BowlAGame(Player& player, float x) {
  const auto arrow_is_hers = [&] {
    if (!player.Happened("sound", "SFX_bowling_arrow")) return false;
    player.ForgetEvents();
    player.Wait(0.2);
    return !player.Sees("PlayerSheet/Folded");
  };
  for (;;) {
    player.WaitFor("her turn or the end", [&] { return player.Sees("Double/Button") || arrow_is_hers(); });
    if (player.Sees("Double/Button")) return;
    while (std::abs(player.Find("Game/Arrow").world.x - x) > 0.1f) player.Wait(1.0 / 30);
    player.Tap(kOnTheLane);
    player.Wait(0.5);
    player.Tap(kOnTheLane);
    player.Tap(kOnTheLane);  // one too many
  }
}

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
