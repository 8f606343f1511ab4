#include "support/player.h"

namespace {

constexpr char kDiamonds[] = "ResourceCount-Diamonds", kDifficulty[] = "Soccer_Difficulty";
constexpr double kLongestMatch = 240;
constexpr float kReach = 1.8f, kGround = -1.068f, kLowBall = 2.6f;

PlayOptions OnThePitch(double difficulty, int seed = 1) {
  return {.scene = "Soccer", .settings = {{kDiamonds, 100}, {kDifficulty, difficulty}}, .seed = seed};
}

int Goals(Player& player, const std::string& side) { return std::stoi(player.Find("Plate/" + side).text); }

void WaitForTheEnd(Player& player, const std::function<void()>& meanwhile) {
  player.WaitFor(
      "the end of the match",
      [&] {
        meanwhile();
        return player.Setting(kDiamonds) != 100;
      },
      kLongestMatch);
}

// Where the ball is, while it is in play: how far to her right, and how high above the ground.
std::optional<engine::Vec2> BallAhead(Player& player) {
  const auto balls = player.FindAll("BallLandingSoundPlayer");
  if (balls.empty() || player.Setting(kDiamonds) != 100) return std::nullopt;
  return engine::Vec2(balls[0].world.x - player.Find("SoccerPlayer:identifier=Player").world.x,
                      balls[0].world.y - kGround);
}

void RunFor(Player& player, bool right, double seconds) {
  player.Press(right ? "Controls/Right" : "Controls/Left", 1);
  player.Wait(seconds);
  player.Lift(1);
}

// She runs to the ball, kicks it when it is at her feet and jumps to head it when it comes high, as a child who
// has found out how the rival plays would. Chasing and kicking alone leaves the ball to fly over her head into her
// own goal, so that the outcome would hang on the rival's luck.
void ChaseTheBall(Player& player) {
  const auto ball = BallAhead(player);
  if (!ball) return;
  const bool in_reach = std::abs(ball->x) < kReach;
  if (in_reach && ball->y < kLowBall) return player.Tap("Controls/Kick");
  if (in_reach) player.PressKey("Space");
  RunFor(player, ball->x > 0, in_reach ? 0.05 : 0.3);
}

TEST(SoccerPlay, ChasingTheBallWinsThirtyDiamonds) {
  Player player(OnThePitch(0));
  player.WaitForEvent("sound", "zumclub_40");
  WaitForTheEnd(player, [&] { ChaseTheBall(player); });
  EXPECT_GT(Goals(player, "You"), Goals(player, "Rival"));
  EXPECT_EQ(player.FindAll("SoccerWinPanel").size(), 1u);
  EXPECT_EQ(player.Setting(kDiamonds), 130);
  EXPECT_GT(player.Setting(kDifficulty).Float(), 0);
  EXPECT_THAT(player.EventNames("sound"), ::testing::Contains("zumclub_40").Times(1));
}

TEST(SoccerPlay, HidingInTheNetLosesAndStillPaysTen) {
  Player player(OnThePitch(1));
  player.WaitForEvent("sound", "zumclub_40");
  WaitForTheEnd(player, [&] {
    if (BallAhead(player)) RunFor(player, false, 1);
  });
  EXPECT_EQ(player.FindAll("SoccerLosePanel").size(), 1u);
  EXPECT_EQ(player.Setting(kDiamonds), 110);
  EXPECT_LT(player.Setting(kDifficulty).Float(), 1);
}

TEST(SoccerPlay, KeysCountOnlyAfterTheKickOffAndSheCanLeaveAtAnyTime) {
  Player player(OnThePitch(7));  // out of range, so the easiest
  player.PressKey("Space");
  player.WaitForEvent("sound", "zumclub_40");
  EXPECT_FALSE(player.Happened("animation", "soccer_jump"));
  player.PressKey("Space");
  player.WaitForEvent("animation", "soccer_jump", 0.5);
  player.PressKey("Q");
  player.WaitForEvent("animation", "soccer_attack", 0.5);
  player.Tap("Hud/Home");
  player.WaitUntilGone("GameLogic");
}

}  // namespace
