/*
 * Plays the pool game by holding a finger on the stick and moving it, and reads the outcome from
 * the heads, lifebuoys and panels in the scene and from the stored settings. A game counts as over
 * once the diamonds differ from the 100 each run starts with, so that balance and the check in
 * WaitForThePay must change together. JumpIn has to come before any steering, since it puts the
 * finger down. The last test leaves play aside and measures the deck behind the game cards at four
 * screen shapes.
 */
#include "support/player.h"
#include "support/screen_size.h"

namespace {

using engine::Vec2;

constexpr char kDiamonds[] = "ResourceCount-Diamonds", kGoal[] = "SnakeCount", kTutorial[] = "SnakeTutorial";
constexpr char kStick[] = "Hud/Stick", kHead[] = "Snake::Player";
constexpr float kStickReach = 110;

PlayOptions AtThePool(int goal = 5) {
  return {.scene = "Snake", .settings = {{kDiamonds, 100}, {kTutorial, 1}, {kGoal, goal}}};
}

// Returns with the finger still down on the stick. Steer and the MoveTo calls rely on that, and
// lifting it is left to the test.
void JumpIn(Player& player, const std::string& mode) {
  player.Tap("Modes/" + mode);
  player.WaitToSee(kStick);
  player.Press(kStick);
}

// World y grows upwards and screen y downwards, hence the minus. Only the direction of way counts:
// (0, 5) puts the finger 110 pixels above the stick's centre, just as (0, 1) does.
void Steer(Player& player, Vec2 way) {
  player.MoveTo(player.PointOf(kStick) + engine::Normalized(way) * Vec2(kStickReach, -kStickReach));
}

// Picks the active lifebuoy nearest in a straight line. With no head in the scene it does nothing,
// and with no active lifebuoy the finger stays put and the last course holds.
void SwimToTheNearest(Player& player) {
  const auto heads = player.FindAll(kHead);
  if (heads.empty()) return;
  std::optional<Vec2> best;
  for (const SeenNode& lifebuoy : player.FindAll("Snake::Lifebuoy:IsActive=true")) {
    const Vec2 way = lifebuoy.world - heads[0].world;
    if (!best || glm::length(way) < glm::length(*best)) best = way;
  }
  if (best) Steer(player, *best);
}

// Runs meanwhile before each look at the diamonds, so it can steer throughout the game. A loss
// pays as well, so the callers check the panel to learn who won.
void WaitForThePay(Player& player, const std::function<void()>& meanwhile = [] {}, double timeout = 70) {
  player.WaitFor(
      "the reward",
      [&] {
        meanwhile();
        return player.Setting(kDiamonds) != 100;
      },
      timeout);
}

TEST(SnakePlay, TheFirstVisitTeachesTheRaceAndWinningItRaisesTheGoal) {
  Player player({.scene = "Snake", .settings = {{kDiamonds, 100}}});
  player.Tap("Modes/Crowd");
  // On a first visit the other modes don't answer: the cards must still be up after the tap on
  // Crowd.
  ASSERT_TRUE(player.Sees("Modes/Race"));
  JumpIn(player, "Race");
  player.Wait(1);
  const Vec2 landing = player.Find(kHead).world;
  player.Wait(2);
  // Until she first steers, the head stays exactly where it landed and no clock runs.
  EXPECT_EQ(Vec2(player.Find(kHead).world), landing);
  EXPECT_FALSE(player.Sees("Hud/Clock"));
  Steer(player, {1, -0.05f});
  player.WaitToSee("Hud/Clock", 1);
  player.WaitFor("the first lifebuoy", [&] { return player.Setting(kTutorial) == 1; }, 3);

  WaitForThePay(player, [&] { SwimToTheNearest(player); });
  EXPECT_EQ(player.FindAll("SnakeTimeLeaderboardWinPanel").size(), 1u);
  EXPECT_EQ(player.Setting(kDiamonds), 105);
  EXPECT_EQ(player.Setting(kGoal), 10);
  EXPECT_THAT(player.Setting("Snake_Time_Score").Text(), ::testing::HasSubstr("OwnerName"));

  player.Lift();
  player.Wait(6);
  player.Tap("Accept");
  player.Wait(6);
  player.Tap("Leave");
  player.Until("WaterClubLocation");
}

TEST(SnakePlay, TheWallEndsEveryModeButOnlyTheScoreGameCountsItAWin) {
  struct Case {
    const char *mode, *panel;
    size_t bots;
  };
  for (const Case& each : {Case{"Race", "SnakeLosePanel", 0}, Case{"Duel", "SnakeLosePanel", 1},
                           Case{"Crowd", "SnakeLosePanel", 4}, Case{"Record", "SnakeScoreLeaderboardWinPanel", 0}}) {
    SCOPED_TRACE(each.mode);
    PlayOptions options = AtThePool();
    // A data folder for each mode keeps the diamonds and goal saved by one game out of the next.
    options.data_folder = each.mode;
    Player player(options);
    JumpIn(player, each.mode);
    EXPECT_EQ(player.FindAll("Snake::Opponent").size(), each.bots);
    Steer(player, {0.1f, 1});
    WaitForThePay(player, [] {}, 8);
    EXPECT_EQ(player.FindAll(each.panel).size(), 1u);
    // Comparing with a std::string compares the letters; two plain char pointers would compare
    // addresses. Hitting the wall pays 1 in Record and 10 elsewhere.
    EXPECT_EQ(player.Setting(kDiamonds), each.mode == std::string("Record") ? 101 : 110);
    EXPECT_EQ(player.Setting(kGoal), 5);
  }
}

TEST(SnakePlay, OnlyTheFirstChoiceCountsAndABadStoredGoalGivesTheFirst) {
  Player player(AtThePool(999));
  const Vec2 race = player.PointOf("Modes/Race"), crowd = player.PointOf("Modes/Crowd");
  // Two fingers go down, Race first, and both are lifted before anything else happens. Only a race
  // may start, and the later tap on the same spot must not start another.
  player.Press(race, 0);
  player.Press(crowd, 1);
  player.Lift(0);
  player.Lift(1);
  player.Wait(1);
  player.Tap(race);
  player.WaitToSee(kStick);
  EXPECT_EQ(player.FindAll("Snake::Lifebuoy").size(), 5u);
  player.Wait(1.5);
  EXPECT_EQ(player.FindAll(kHead, true).size(), 1u);
  EXPECT_TRUE(player.FindAll("Snake::Opponent").empty());
}

TEST(SnakePlay, DawdlingRunsOutOfTime) {
  Player player(AtThePool(20));
  JumpIn(player, "Race");
  const double start = player.Time();
  // A push of 12 pixels, against the full reach of 110, sends her slowly down the pool. Below -3
  // she turns left, and the flag keeps her on that course even if she drifts back above it.
  player.MoveTo(player.PointOf(kStick) + Vec2(0, 12));
  bool leftwards = false;
  WaitForThePay(player, [&] {
    if (player.Find(kHead).world.y < -3) leftwards = true;
    if (leftwards) player.MoveTo(player.PointOf(kStick) + Vec2(-12, 1));
  });
  EXPECT_NEAR(player.Time() - start, 59 + 2.5, 0.5);
  EXPECT_EQ(player.Find("Clock/Time").text, "00:00");
  EXPECT_EQ(player.Setting(kDiamonds), 110);
  EXPECT_EQ(player.Setting(kGoal), 20);
}

TEST(SnakePlay, TheRivalCanBeBeaten) {
  Player player(AtThePool());
  JumpIn(player, "Duel");
  // Allows 200 seconds in place of the usual 70, since a duel isn't bound to the race's minute.
  WaitForThePay(player, [&] { SwimToTheNearest(player); }, 200);
  EXPECT_EQ(player.FindAll("SnakeScoreLeaderboardWinPanel").size(), 1u);
  EXPECT_TRUE(player.FindAll("Snake::Opponent").empty());
  EXPECT_THAT(player.Setting("Snake_PlayWithBot_Score").Text(), ::testing::HasSubstr("OwnerName"));
}

// While the game cards are up, what stands on the deck shows whole or not at all, and nothing of it stands under them
// or under Home at any shape: the cards go from a row to two by two between 3:2 and 4:3, and the deck is the same one
// swum past in play. The board and the ladders reach over the water, above where the cards float.
TEST(SnakeModes, WhatStandsOnTheDeckShowsWholeOrNotAtAllAndNotUnderTheCardsOrHome) {
  // Counts the things actually examined, so the test can't pass merely because nothing was found
  // on the deck.
  int shown = 0;
  for (const char* screen : {"1024x768", "1080x720", "1280x720", "1600x720"}) {
    SCOPED_TRACE(screen);
    Player player(AtScreenSize(AtThePool(), screen));
    player.Wait(1.5);
    const engine::Rect whole{{0, 0}, player.ScreenSize()};
    std::vector<SeenNode> above = player.FindAll("Modes/*");
    // The veil is dropped from the list, which leaves the four mode cards; with Home added the
    // count must be five.
    std::erase_if(above, [](const SeenNode& node) { return node.path == "Modes/Veil"; });
    above.push_back(player.Find("Exit/Home"));
    ASSERT_EQ(above.size(), 5u);
    for (const char* things :
         {"Pool/Furniture", "Pool/Palm", "Pool/Lounger/*", "Pool/WideLounger", "Pool/Board", "Pool/Ladder"}) {
      for (const SeenNode& thing : player.FindAll(things)) {
        // Things wholly off the screen are allowed. At a width of 1280, one spanning 1300 to 1400
        // is skipped, while one spanning 1200 to 1300 goes on to fail as cut.
        if (!thing.bounds || !thing.bounds->Overlaps(whole)) continue;
        ++shown;
        EXPECT_TRUE(whole.Contains(thing.bounds->min) && whole.Contains(thing.bounds->max))
            << thing.path << " at " << thing.world.x << " is cut";
        for (const SeenNode& card : above) {
          ASSERT_TRUE(card.bounds) << card.path;
          EXPECT_FALSE(thing.bounds->Overlaps(*card.bounds))
              << thing.path << " at " << thing.world.x << " under " << card.path;
        }
      }
    }
  }
  EXPECT_GE(shown, 12);
}

}  // namespace
