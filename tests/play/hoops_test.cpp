/*
 * Runs the race twice: once pressing the colour of the nearest hoop ahead until the clock is
 * nearly out, once pressing nothing, and checks the score, the sounds and the diamonds of each.
 */
#include "support/player.h"

namespace {

constexpr float kNearLane = -1;  // the player's hoops lie below this

int JumpsOf(Player& player) { return player.Find("Hoops::Scripts::Character")["Score"].Int(); }

// Needs a hoop still ahead in her lane. Of those not yet passed, the one furthest left comes next.
int NextColor(Player& player) {
  std::optional<SeenNode> next;
  for (const SeenNode& hoop : player.FindAll("Hoop")) {
    if (hoop.world.y < kNearLane && !hoop["Passed"].Bool() && (!next || hoop.world.x < next->world.x)) next = hoop;
  }
  return (*next)["ID"].Int();
}

void PressColor(Player& player, int id) {
  player.Tap("InputButton:ID=" + std::to_string(id));
  player.Wait(0.8);
}

TEST(Hoops, AQuickPlayerWinsTimeAndTheRace) {
  Player player({.scene = "Hoops"});
  const engine::Data shine = player.Find("Image:path=Versus/Player/Rays")["color"];
  EXPECT_LT(shine.Items()[2].Float(), 0.7f) << "her side of the versus screen shines gold";
  player.WaitForEvent("sound", "sfx_countdown");
  player.Wait(1);
  PressColor(player, 0);
  EXPECT_EQ(JumpsOf(player), 0) << "no start before the whistle";

  player.WaitToSee("Finger");
  for (int jump = 0; jump < 6; ++jump) PressColor(player, NextColor(player));
  // One colour on from the right one, wrapping round: 4 gives 0, 2 gives 3. A wrong press must
  // leave the six jumps as they are.
  PressColor(player, (NextColor(player) + 1) % 5);
  EXPECT_EQ(JumpsOf(player), 6);

  while (player.Find("FixedUpdateTimer")["_currentTime"].Float() > 0.2f) PressColor(player, NextColor(player));
  player.WaitToSee("HoopsScoreWinPanel");
  EXPECT_TRUE(player.Happened("sound", "SFX_take_time_up"));
  EXPECT_GE(JumpsOf(player), player.Find("Hoops::Scripts::Character#1")["Score"].Int());
  // Whole fives only, and no more after a hundred: 37 jumps make 117, and 100 or more make 130.
  EXPECT_EQ(player.Setting("ResourceCount-Diamonds"), 110 + std::min(JumpsOf(player), 100) / 5);
}

// In Russian, which the panel speaks too.
TEST(Hoops, StandingStillLosesButIsPaidTheLeast) {
  Player player({.scene = "Hoops", .language = "Russian"});
  player.WaitToSee("HoopsScoreWinPanel", 80);
  EXPECT_EQ(player.Find("Congratulation").text, "Молодец!");
  EXPECT_THAT(player.EventNames("sound"), testing::Contains(testing::AnyOf("zumclub_13", "zumclub_14", "zumclub_15")));
  EXPECT_FALSE(player.Sees("Finger"));
  EXPECT_EQ(player.Setting("ResourceCount-Diamonds"), 110);
}

}  // namespace
