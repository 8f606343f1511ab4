#include "engine/core/random.h"
#include "support/player.h"

namespace {

constexpr char kDiamonds[] = "ResourceCount-Diamonds";
constexpr double kLongestMatch = 300;
constexpr float kRacketRow = 520;

PlayOptions AtTheTable() { return {.scene = "Tennis", .settings = {{kDiamonds, 100}}}; }

// She always serves. With `returns` her finger follows the ball too; without, she then steps out of its way.
void PlayAMatch(Player& player, bool returns) {
  player.WaitForEvent("sound", "zumclub_31");
  player.Press({900, kRacketRow});
  player.WaitFor(
      "the end of the match",
      [&] {
        const engine::Vec3 ball = player.Find("TennisBall").world;
        const bool hangs_for_her = ball == engine::Vec3(0, 5, 16.5f);
        const float x = returns || hangs_for_her ? player.ScreenPoint({ball.x, 5, 16.5f}).x : 1270;
        player.MoveTo({x, kRacketRow}, 0.1);
        return player.Setting(kDiamonds) != 100;
      },
      kLongestMatch);
  player.Lift();
}

TEST(TennisPlay, FollowingTheBallWinsThirtyDiamonds) {
  Player player(AtTheTable());
  PlayAMatch(player, true);
  EXPECT_EQ(player.Find("Scores/You/Text").text, "5");
  EXPECT_EQ(player.FindAll("TennisWinPanel").size(), 1u);
  EXPECT_EQ(player.Setting(kDiamonds), 130);
  EXPECT_EQ(player.Setting("Tennis_tutorial"), 1);
}

TEST(TennisPlay, LettingItPassLosesAndStillPaysTen) {
  Player player(AtTheTable());
  PlayAMatch(player, false);
  EXPECT_EQ(player.Find("Scores/Rival/Text").text, "5");
  EXPECT_EQ(player.FindAll("TennisLosePanel").size(), 1u);
  EXPECT_EQ(player.Setting(kDiamonds), 110);
}

TEST(TennisPlay, WildScribblingStillEndsTheMatch) {
  Player player(AtTheTable());
  player.WaitForEvent("sound", "zumclub_31");
  player.Press({900, kRacketRow});
  engine::RandomStream whim;
  player.WaitFor(
      "the end of the match",
      [&] {
        player.MoveTo({whim.Float(200, 1080), whim.Float(250, 700)}, whim.Float(0, 0.4f));
        return player.Setting(kDiamonds) != 100;
      },
      kLongestMatch);
}

}  // namespace
