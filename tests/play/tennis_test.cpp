/*
 * Plays whole tennis matches with one finger that stays down, and reads the result from the
 * scores, the end panels and the diamonds paid. PlayAMatch steers the racket after the ball or out
 * of its way, and takes the first change in the stored diamonds as the end of the match, so the
 * tests that use it must start from 100.
 */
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
        // Exactly here the ball hangs before a serve, which is hers to make: the finger has to go
        // to it even when `returns` is false, or play would not go on.
        const bool hangs_for_her = ball == engine::Vec3(0, 5, 16.5f);
        const float x = returns || hangs_for_her ? player.ScreenPoint({ball.x, 5, 16.5f}).x : 1270;
        player.MoveTo({x, kRacketRow}, 0.1);
        // Both endings pay, a win 30 and a loss 10, so the count cannot still be 100 once a match
        // is over.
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

TEST(TennisPlay, TheRivalOfTheVersusScreenPlaysAtTheFarEndAndSheAtTheNear) {
  Player player(AtTheTable());
  EXPECT_THAT(player.WaitToSee("Image:path=Versus/Opponent/Card")["picture"].Text(), testing::HasSubstr("mint"))
      << "the rival's card is in the sport club's colour";
  player.WaitToSee("Players/Rival");
  ASSERT_EQ(player.FindAll("Players/You").size(), 1u) << "she stands at the near end, her feet below the screen";
  const std::string rival = player.FindAll("Versus/Opponent/Plate/Name", true).at(0).text;
  int dolls_like_her = 0;
  for (const SeenNode& doll : player.FindAll("DollLook"))
    if (doll["_character"].Text() == rival) ++dolls_like_her;
  EXPECT_EQ(dolls_like_her, 1) << rival << " plays, and is not also among the watchers";

  // Each keeps behind her racket as it moves.
  const std::array<std::pair<const char*, const char*>, 2> players{
      {{"Players/You", "Racket"}, {"Players/Rival", "Bot"}}};
  const auto gap = [&](const auto& pair) { return player.Find(pair.first).world.x - player.Find(pair.second).world.x; };
  player.WaitForEvent("sound", "zumclub_31");
  // Taken before the finger moves: her racket then has to travel more than 3 to the left, while
  // each player's distance from her own racket holds to 0.05.
  const float yours = gap(players[0]), rivals = gap(players[1]), racket = player.Find("Racket").world.x;
  player.Press({400, kRacketRow});
  player.MoveTo({300, kRacketRow}, 1);
  EXPECT_LT(player.Find("Racket").world.x, racket - 3);
  EXPECT_NEAR(gap(players[0]), yours, 0.05f);
  EXPECT_NEAR(gap(players[1]), rivals, 0.05f);
}

TEST(TennisPlay, WildScribblingStillEndsTheMatch) {
  Player player(AtTheTable());
  player.WaitForEvent("sound", "zumclub_31");
  player.Press({900, kRacketRow});
  engine::RandomStream whim;
  player.WaitFor(
      "the end of the match",
      [&] {
        // Each stroke goes on from where the last one ended, as the finger is not lifted in
        // between, and takes up to 0.4.
        player.MoveTo({whim.Float(200, 1080), whim.Float(250, 700)}, whim.Float(0, 0.4f));
        return player.Setting(kDiamonds) != 100;
      },
      kLongestMatch);
}

}  // namespace
