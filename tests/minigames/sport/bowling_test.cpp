/*
 * Drives the bowling game at three levels. The score keeper alone is fed rows of pins, the whole
 * scene is played by blind taps at one point, and the lane by itself gets throws of a chosen place
 * and force. The lane tests share a fixture that turns the events of ball and rack into one number
 * per throw.
 */
#include "media/localization/localization_manager.h"
#include "minigames/sport/bowling/bowling_ball.h"
#include "minigames/sport/bowling/calculate_point.h"
#include "minigames/sport/bowling/skittles.h"
#include "support/touch.h"

namespace Bowling {
namespace {

// The label shows just the newest mark, so the marks are gathered after each throw. A ten on the
// second ball after a zero is marked X and not as a spare: {0, 10} gives "-X".
TEST(Bowling, ScoresByItsOwnRules) {
  LoadTestScene("- {node: Board, Label: {}, MainTable: {pointText: .}, CalculatePoint: {mainTable: .}}");
  const Ref<CalculatePoint> keeper = World::Find<CalculatePoint>();
  const struct {
    std::vector<std::vector<int>> frames;
    std::string marks;
    int total;
  } games[] = {
      {{{10}, {7, 2}, {4, 6}}, "X724/", 46},      {{{3, 7}, {5, 0}, {0, 10}}, "3/5--X", 45},
      {{{3, 7}, {0, 1}, {10, 0}}, "3/-1X-", 31},  {{{10}, {10}, {10}, {10, 10}}, "XXXXX", 120},
      {{{10}, {10}, {10}, {10, 4}}, "XXXX4", 94},
  };
  for (const auto& game : games) {
    // One keeper serves all five games, so this call must also clear the frames and totals of the
    // game before.
    keeper->SetGameSettings(int(game.frames.size()), 2, 10);
    std::string marks;
    for (size_t frame = 0; frame < game.frames.size(); ++frame) {
      for (const int pins : game.frames[frame]) {
        keeper->SetPointToSet(BowlerType::Opponent, int(frame), pins);
        marks += keeper->Get<Label>()->text;
      }
    }
    EXPECT_EQ(marks, game.marks);
    EXPECT_EQ(keeper->GetScore(BowlerType::Opponent), game.total) << game.marks;
    EXPECT_EQ(keeper->GetScore(BowlerType::Player), 0);
  }
}

// From the versus screen to the counting of the first throw. A logged error fails it.
TEST(Bowling, MayBeLeftAtAnyMoment) {
  InitLocalization::Init();
  // Visit n taps 2n times with half a second after each and so lasts n seconds. The next load then
  // cuts it off, a second later in the game each time.
  for (int seconds = 1; seconds < 16; ++seconds) {
    World::LoadNow("Bowling");
    for (int tap = 0; tap < 2 * seconds; ++tap) {
      TapAt({640, 220});
      RunSeconds(0.5);
    }
  }
  // Proof that the taps got the game going, as a screen that ignores them would log no error
  // either.
  EXPECT_THAT(Recorded("sound"), testing::Contains("SFX_bowling_panel"));
}

TEST(Bowling, BothStrikesOfTheLastFrameAreCalledStrikes) {
  InitLocalization::Init();
  World::LoadNow("Bowling");
  // Every count is overruled with a full rack.
  const auto rack = World::Find<SkittleSpawnController>(Inactive::Include);
  // Raises the event again from inside its own handler. The comparison ends the recursion: a count
  // of 7 raises a full rack, and the nested call finds the full count and stops.
  rack->HittedSkittles.Add(rack, [rack](int count) {
    if (count != rack->CountSkittles()) rack->HittedSkittles(rack->CountSkittles());
  });
  const auto strikes = [] { return std::ranges::count(Recorded("sound"), "zumclub_30"); };
  // The cap of 200 taps, or 100 seconds, lets the test fail instead of hanging when the fourth
  // call never comes.
  for (int tap = 0; tap < 200 && strikes() < 4; ++tap) {
    TapAt({640, 220});
    RunSeconds(0.5);
  }
  EXPECT_EQ(strikes(), 4);
  EXPECT_THAT(Recorded("sound"), testing::Not(testing::Contains("zumclub_28")));  // the line for a split
}

// Holds the lane without the game around it. The handlers write into is_back and down, which Throw
// clears first and reads last.
class BowlingLane : public testing::Test {
 protected:
  BowlingLane() {
    LoadTestScene("- include: alley", "minigames/sport/bowling");
    ball = World::Find<BowlingBall>();
    rack = World::Find<SkittleSpawnController>();
    ball->InHole.Add(ball, [this] { is_back = true; });
    rack->HittedSkittles.Add(rack, [this](int count) { down = count; });
    rack->Init();
  }

  // The pins that fell, or nothing if the ball did not come back.
  std::optional<int> Throw(float x, float force) {
    is_back = false;
    down = 0;
    // Resets the count but not the pins, so a second Throw plays on with what the first left
    // standing unless the test calls ResetSkittles.
    rack->ResetCount();
    RunSeconds(0.3);
    ball->SetPosition(x);
    ball->SetForce(force);
    for (int second = 0; second < 6 && !is_back; ++second) RunSeconds(1);
    rack->CheckPoints();
    return is_back ? std::optional(down) : std::nullopt;
  }

  Ref<BowlingBall> ball;
  Ref<SkittleSpawnController> rack;
  bool is_back = false;
  int down = 0;
};

// A little beyond all that the arrow and the slider allow.
TEST_F(BowlingLane, EveryThrowReachesThePitAndTheMiddleIsBest) {
  int throws = 0, strikes = 0;
  std::map<int, int> pins_by_distance;
  for (int step = -10; step <= 10; ++step) {
    // With 21 places from -2 to 2 this makes 84 throws.
    for (const float force : {550, 620, 800, 1100}) {
      rack->ResetSkittles();
      const std::optional<int> pins = Throw(step * 0.2f, force);
      ASSERT_TRUE(pins) << "x " << step * 0.2f << ", force " << force;
      EXPECT_GT(*pins, 0);
      pins_by_distance[std::abs(step)] += *pins;
      strikes += *pins == 10;
      ++throws;
    }
  }
  // Steps 1 and 9 each stand for both sides and so for eight throws. Step 0 has just four, and its
  // sum could not be compared with theirs.
  EXPECT_GT(pins_by_distance[1], pins_by_distance[9]);
  EXPECT_GT(strikes, throws / 10);
}

TEST_F(BowlingLane, StandingPinsAreNeverCountedAndFallenOnesOnlyOnce) {
  // Well outside the widest throw of the test above, so that the ball passes without touching a
  // pin. Any pins counted then would be standing ones or old ones.
  constexpr float kGutter = 3.3f;
  EXPECT_EQ(Throw(kGutter, 800), 0);
  const int first = Throw(1.9f, 800).value();
  EXPECT_THAT(first, testing::AllOf(testing::Gt(0), testing::Lt(10)));
  EXPECT_EQ(Throw(kGutter, 800), 0);
  // The rack was not set up again, so pins counted twice could take the sum above ten.
  EXPECT_LE(first + Throw(0, 800).value(), 10);
}

}  // namespace
}  // namespace Bowling
