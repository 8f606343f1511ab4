/*
 * Drives dolls through the sport club and judges the outcome mainly by nodes found in the scene,
 * events recorded on the way, and whether a doll is free or taken up by a place. The fixture opens
 * a club with two dolls; its helpers hand over gear, take a doll to a place and wait for the end
 * of what she does there. Recorded events pile up until they are forgotten, so a test that waits
 * for the same event twice has to clear them in between.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_visitor.h"

namespace {

// A return visit, with the lessons behind her and two ready-made dolls in the club.
PlayOptions Visit(std::string data_folder = "player") {
  // The folder is a parameter because a test may open a second visitor while the fixture's own is
  // still there, and the two must not share stored data.
  return {
      .scene = "SportClubLocation",
      .settings = PastTheSportLessons({{"LocationOnSceneMastersSkins_SPORT_CLUB", R"({"Masters":["Tess","Amara"]})"}}),
      .data_folder = std::move(data_folder)};
}

class SportClub : public testing::Test {
 protected:
  // Matches by the beginning of the name, so "dumbbell_" is met by whichever dumbbell animation
  // comes. It looks through all events since the last ForgetEvents, so one that is already
  // recorded ends the wait at once.
  void WaitForAnimation(std::string_view start) {
    child.WaitFor(start, [&] {
      return std::ranges::any_of(child.EventNames("animation"), [&](auto& name) { return name.starts_with(start); });
    });
  }
  // Counts whole names, unlike WaitForAnimation, and everything since the last ForgetEvents,
  // earlier rounds of the same test included.
  int Count(std::string_view kind, std::string_view name) {
    return static_cast<int>(std::ranges::count(child.EventNames(kind), name));
  }
  // Hands her the gear and takes her to its place.
  void Enter(const std::string& doll, const std::string& gear, const std::string& spot) {
    child.Bring(gear, doll);
    child.Bring(doll, spot);
    // A failure here ends only the helper; the test that called it goes on with its next line.
    ASSERT_FALSE(child.IsFree(doll)) << spot;
  }
  // She is off her place, and the gear is back in its room, to be seen and used again.
  void ExpectAllOver(const std::string& doll, const std::string& gear) {
    // A whole game may have to play out first, hence the limit of 70. The wait after it gives the
    // gear time to leave her: a node's path names its parents, and held gear has a Hand among
    // them.
    child.WaitUntilFree(doll, 70);
    child.Wait(1);
    EXPECT_THAT(child.Find(gear).path, testing::Not(testing::HasSubstr("Hand")));
  }

  // Members are built in this order, and the dolls' names are asked of the child, so it has to
  // stay first.
  ClubVisitor child{Visit()};
  const std::string ann = child.Doll(0), bea = child.Doll(1);
};

TEST_F(SportClub, ADollUsesEachMachineAndLeavesIt) {
  const std::pair<std::string, std::string> machines[] = {{"PinkBike", "ride_ex_bike"},
                                                          {"BlueBike", "exercise_bike_1"},
                                                          {"Step", "step_1"},
                                                          {"Treadmill", "treadmill_1"},
                                                          {"TwoRings", "air_two_rings"},
                                                          {"OneRing", "air_one_ring"},
                                                          {"BlueTrampoline", "hoop_jump1_end"},
                                                          {"SmallTrampoline", "trampoline_"},
                                                          {"BigTrampoline", "trampoline_"},
                                                          {"Hoverboard", "ride_hoverboard_cycleBack"},
                                                          {"Unicycle", "ride_unicycle_cycleBack"}};
  for (const auto& [machine, animation] : machines) {
    SCOPED_TRACE(machine);
    const engine::Vec3 stand = child.Find(machine).world;
    child.Bring(ann, machine);
    WaitForAnimation(animation);
    child.WaitUntilFree(ann);
    EXPECT_NEAR(child.Find(machine).world.x, stand.x, 0.1f);
    child.Find(machine + "/Body");
    // SmallTrampoline and BigTrampoline both wait for "trampoline_": with the first one's events
    // still recorded, the wait for the second would end before she had done anything.
    child.ForgetEvents();
  }
}

TEST_F(SportClub, ADollExercisesWithEachPieceOfGear) {
  const std::pair<std::string, std::string> gear[] = {
      {"Kettlebell", "weight_1"}, {"Dumbbell", "dumbbell_"},   {"GymBall", "gymnastics_ball"},
      {"Gym/Club", "clubs_"},     {"Whistle", "blow_whistle"}, {"JumpRope", "jump_rope"},
      {"PomPom", "pom_poms"},     {"Gym/Hoop#1", "spin_hoop"}, {"rollers", "roller_blading"}};
  child.Bring(ann, "Gym/Treadmill/Near");
  for (const auto& [item, animation] : gear) {
    SCOPED_TRACE(item);
    // Each round waits for "tired_1", so one left from the item before would end this item's
    // second wait too early.
    child.ForgetEvents();
    child.Bring(item, ann);
    WaitForAnimation(animation);
    WaitForAnimation("tired_1");
  }
}

TEST_F(SportClub, GearLeavesItsShadowOnTheRackWhileItIsCarried) {
  // This moves the view, and a screen point holds only for the view it was found in, so the
  // dumbbell is looked up afterwards.
  child.LookAt(child.Find("Gym/Dumbbell").world.x);
  const SeenNode dumbbell = child.Find("Gym/Dumbbell");
  EXPECT_TRUE(child.Sees("Dumbbell/Shadow"));
  child.Press(dumbbell.screen);
  child.MoveTo(dumbbell.screen + engine::Vec2(0, -150), 0.4);
  EXPECT_FALSE(child.Sees("Dumbbell/Shadow"));
  child.MoveTo(dumbbell.screen, 0.3);
  child.Lift();
  child.Wait(1);
  EXPECT_TRUE(child.Sees("Dumbbell/Shadow"));
}

TEST_F(SportClub, ATappedLampLightsItsBulbAndGoesOutAtTheNextTap) {
  // Looks the bulb up anew at each call: a SeenNode keeps what was true when it was found and
  // would not show the change of picture.
  const auto bulb = [&] { return child.Find("Sprite:path=Lamp/Bulb")["picture"].Text(); };
  EXPECT_THAT(bulb(), testing::HasSubstr("lamp_bulb_off"));
  child.Tap("Lobby/Lamp");
  child.Wait(0.3);
  EXPECT_THAT(bulb(), testing::HasSubstr("lamp_bulb_on"));
  EXPECT_TRUE(child.Sees("Lamp/Light"));
  child.Tap("Lobby/Lamp");
  child.Wait(0.3);
  EXPECT_THAT(bulb(), testing::HasSubstr("lamp_bulb_off"));
  EXPECT_FALSE(child.Sees("Lamp/Light"));
}

TEST_F(SportClub, OneDollBowlsOnceHoweverOftenTheButtonIsTapped) {
  Enter(ann, "Balls/Ball0", "Lane");
  child.WaitToSee("StartButton");
  child.Wait(0.3);
  // The point is read once, so that the second tap lands on the same spot even if the first has
  // already taken the button away.
  const engine::Vec2 button = child.PointOf("StartButton");
  child.Tap(button);
  child.Tap(button);
  child.WaitForEvent("sound", "SFX_bowling_hit");
  ExpectAllOver(ann, "Ball0");
  EXPECT_EQ(Count("sound", "SFX_ball_on_stand"), 1);
  EXPECT_THAT(child.Find("Ball0").path, testing::HasSubstr("BallRack/Balls"));
}

// The bag's ball rolls home after the game and the bag shuts over it: one tap opens it again.
TEST_F(SportClub, TheBagShutsOverItsBallAfterAGame) {
  child.LookAt("BowlingAlley/Bag");
  child.Tap("BowlingAlley/Bag");
  child.WaitToSee("Bag/Inside/Bottom/Ball");
  child.Wait(0.6);
  Enter(ann, "Bag/Inside/Bottom/Ball", "Lane");
  child.WaitToSee("StartButton");
  child.Wait(0.3);
  child.Tap("StartButton");
  child.WaitForEvent("sound", "SFX_bowling_hit");
  child.WaitUntilFree(ann, 70);
  child.Wait(3);
  child.LookAt("BowlingAlley/Bag");
  EXPECT_FALSE(child.Sees("Bag/Inside/Bottom/Ball"));
  child.Tap("BowlingAlley/Bag");
  child.Wait(0.8);
  EXPECT_TRUE(child.Sees("Bag/Inside/Bottom/Ball"));
}

// The button waits for a bowler with a ball: it goes when hers is taken from her, and comes back with another.
TEST_F(SportClub, TheStartButtonShowsOnlyWhileTheBowlerHoldsABall) {
  Enter(ann, "Balls/Ball0", "Lane");
  child.WaitToSee("StartButton");
  child.Snatch("Ball0");
  child.Wait(1);
  EXPECT_FALSE(child.Sees("StartButton"));
  EXPECT_FALSE(child.IsFree(ann));
  child.Bring("Balls/Ball1", ann);
  child.WaitToSee("StartButton");
  child.Wait(0.3);
  child.Tap("StartButton");
  child.WaitForEvent("sound", "SFX_bowling_hit");
  ExpectAllOver(ann, "Ball1");
}

// She winds up with the hand that holds the ball: it swings out behind her before it rolls, or, when she rolls
// it with both hands, it comes down between her knees.
TEST_F(SportClub, TheBowlerSwingsTheBallInHerOwnHand) {
  Enter(ann, "Balls/Ball0", "Lane");
  child.WaitToSee("StartButton");
  child.Wait(0.3);
  child.Tap("StartButton");
  WaitForAnimation("bowling_throw");
  // The wait above is met by either throw, as it compares beginnings only. The exact name tells
  // the two-handed one apart, and each has its own path of the ball to check.
  if (Count("animation", "bowling_throw_ball_2") > 0) {
    child.WaitFor("the ball to come down between her knees", [&] {
      // Both are read anew at each poll, as either may move. With the doll at x 2 and y -1, the
      // ball has to be below y -0.2 and between x 1.7 and 2.3 in the same moment.
      const engine::Vec3 ball = child.Find("Ball0").world, doll = child.Find(ann).world;
      return ball.y < doll.y + 0.8f && std::abs(ball.x - doll.x) < 0.3f;
    });
  } else {
    child.WaitFor("the ball to swing out behind her",
                  [&] { return child.Find("Ball0").world.x > child.Find(ann).world.x + 0.4f; });
  }
}

TEST_F(SportClub, TwoDollsBowlInTurnsAndAreScored) {
  Enter(ann, "Balls/Ball0", "Lane");
  // The second is handed her ball at the lane, wherever she had wandered off to meanwhile: a doll who sits in front
  // of the court's net, say, lets a ball let go over her fall into the net.
  child.Bring(bea, "Lane");
  ASSERT_FALSE(child.IsFree(bea));
  child.Bring("Balls/Ball1", bea);
  child.Wait(0.3);
  child.Tap("StartButton");
  child.LookAt("Lane");
  child.WaitFor("the last throw", [&] { return Count("sound", "SFX_ball_on_stand") == 5; }, 90);
  // std::stoi throws on a line without a number, so a blank score fails the test as well.
  for (const SeenNode& line : child.FindAll("Score/Line*")) EXPECT_GT(std::stoi(line.text), 0);
  ExpectAllOver(bea, "Ball1");
  EXPECT_TRUE(child.IsFree(ann));
  EXPECT_EQ(child.FindAll("BallRack/Balls/Ball*").size(), 4u);
}

// The dolls come in on three lines, one nearer and one further than the middle: from each she is found and bowls.
TEST(SportClubLines, ADollFromEachLineIsTakenToTheLane) {
  PlayOptions three = Visit();
  three.settings["LocationOnSceneMastersSkins_SPORT_CLUB"] = R"({"Masters":["Tess","Amara","Zuri"]})";
  ClubVisitor club(three);
  std::set<int> depths;
  // Heights are rounded to tenths, so that small differences within one line do not count: -1.62
  // and -1.58 both give -16, while -1.3 gives -13.
  for (int i = 0; i < 3; ++i) depths.insert(static_cast<int>(std::round(club.Find(club.Doll(i)).world.y * 10)));
  EXPECT_EQ(depths.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const std::string doll = club.Doll(i);
    club.Bring("Balls/Ball" + std::to_string(i), doll);
    club.Bring(doll, "Lane");
    EXPECT_FALSE(club.IsFree(doll)) << i;
    club.Snatch(doll);
    club.WaitUntilFree(doll);
  }
}

TEST(SportClubAvatar, SheBowlsInShoesFromTheCarpetAndLeavesThemThere) {
  ClubVisitor child(
      {.scene = "SportClubLocation", .settings = {{"SportClub_tutorial", 1}, {"SpotClubLocationTutorial", 1}}});
  child.Wait(1);
  const std::string doll = child.Doll(0);
  // The same shoes are followed through LookAgain from here on, since their path changes: first
  // under a Hand, at last under ShoeCarpet.
  const SeenNode shoes = child.Find("ShoesVariantActivity");
  child.Bring(doll, "BallRack");
  child.Bring(Spot(shoes).where.Text(), doll);
  child.Bring("Balls/Ball0", doll);
  EXPECT_THAT(child.LookAgain(shoes).path, testing::HasSubstr("Hand"));
  child.Bring(doll, "Lane");
  child.Wait(0.5);
  child.Tap("StartButton");
  child.WaitForEvent("sound", "SFX_bowling_hit");
  child.WaitUntilFree(doll);
  child.Bring(doll, "TennisTable");
  EXPECT_THAT(child.LookAgain(shoes).path, testing::HasSubstr("ShoeCarpet"));
}

TEST_F(SportClub, ABagGivesUpItsBallAndTakesItBack) {
  child.LookAt("BowlingAlley/Bag");
  child.Tap("BowlingAlley/Bag");
  child.Wait(0.7);
  const std::string ball = Spot(child.Find("Bag/Inside/Bottom/Ball")).where.Text();
  EXPECT_GT(child.Find(ball).world.y, child.Find("BowlingAlley/Bag").world.y + 1);
  child.Snatch(ball);
  child.WaitUntilGone(ball);
}

TEST_F(SportClub, ADollThrowsAtTheBasket) {
  Enter(ann, "Basketball", "FreeThrow");
  WaitForAnimation("score");
  ExpectAllOver(ann, "Basketball");
}

TEST_F(SportClub, EveryBallDroppedIntoTheBasketComesOutAgain) {
  // The list is made before the first ball is moved, so each is dropped in once, wherever the
  // others have rolled meanwhile.
  for (const SeenNode& ball : child.FindAll("Basketball")) child.Bring(Spot(ball).where.Text(), "Basket");
  child.Wait(9);
  ASSERT_EQ(child.FindAll("Basketballs/Basketball").size(), 3u);
  for (const SeenNode& ball : child.FindAll("Basketball")) EXPECT_NEAR(ball.world.y, -1.6f, 0.3f);
}

TEST_F(SportClub, ADollDoesTricksOnTheDeck) {
  for (const std::string ride : {"Skateboard", "Scooter"}) {
    Enter(ann, ride, "StreetCourt/Deck");
    ExpectAllOver(ann, ride);
  }
}

// With the racquet in her hands the baseball is not served; the shuttlecock then brings five hits.
// The second half turns the order round, ball first and batter after. Each kind of hit has its own
// sound, so the counts need no clearing in between.
TEST_F(SportClub, TheMachineServesOnlyTheBallThatSuitsTheBatter) {
  Enter(ann, "Racquet", "BattingSpot");
  child.Bring("Baseball", "Pitcher");
  child.Wait(2);
  EXPECT_EQ(Count("sound", "SFX_ball_machine_shot"), 0);
  child.Bring("Shuttlecock", "Pitcher");
  ExpectAllOver(ann, "Racquet");
  EXPECT_EQ(Count("sound", "SFX_badminton_hit"), 5);

  child.Bring("Baseball", "Pitcher");
  Enter(ann, "Bat", "BattingSpot");
  ExpectAllOver(ann, "Bat");
  EXPECT_EQ(Count("sound", "SFX_baseball_hit"), 5);
}

TEST_F(SportClub, EachEntryPointLeadsToItsGame) {
  const std::pair<std::string, std::string> entries[] = {
      {"BowlingEntry", "Bowling"},       {"HoopsEntry", "Hoops"},          {"TennisEntry", "Tennis"},
      {"GymnasticsEntry", "Gymnastics"}, {"TrampolineEntry", "StackJump"}, {"FootballEntry", "Soccer"}};
  for (const auto& [entry, game] : entries) {
    // An entry takes her out of the club, so each gets a new visitor, with a folder named after
    // the entry to keep it apart from the fixture's child.
    ClubVisitor visitor(Visit(entry));
    visitor.Bring(visitor.Doll(0), entry);
    visitor.Until(game);
  }
}

TEST_F(SportClub, ToysTakenFromThePitsFallBackIn) {
  for (const std::string pit : {"BallPit", "CubePit", "BigTrampoline"}) {
    const SeenNode toy = child.Find("LooseActivity:path=" + pit);
    const engine::Vec3 pen = child.Find(pit).world;
    child.Bring(Spot(toy).where.Text(), "TrampolineEntry");
    child.Wait(4);
    for (const SeenNode& each : child.FindAll("LooseActivity:path=" + pit)) {
      // A straight distance in all three directions: 2 across and 2 up is 2.83 and passes, 3
      // across and 2 up is 3.61 and fails.
      EXPECT_LT(glm::distance(each.world, pen), 3.2f) << each.path;
    }
    EXPECT_THAT(child.LookAgain(toy).path, testing::HasSubstr(pit));
  }
}

TEST_F(SportClub, TheBinSwallowsOnlyWhileItsLidIsUp) {
  const SeenNode bottle = child.Find("Gym/Bottle");
  child.Bring("Gym/Bottle", "Gym/Bin");
  child.Wait(1);
  EXPECT_NEAR(child.LookAgain(bottle).world.x, bottle.world.x, 0.01f);
  child.LookAt("Gym/Bin");
  child.Tap("Gym/Bin");
  child.Bring("Gym/Bottle", "Gym/Bin");
  EXPECT_THAT(child.LookAgain(bottle).path, testing::HasSubstr("Bin/Inside"));
}

TEST_F(SportClub, TheRopeFollowsTheFingerAndSwingsBack) {
  child.LookAt("PullRope");
  child.Wait(1);
  const SeenNode star = child.Find("PullRope/Star");
  child.Press(star);
  child.MoveTo(star.screen + engine::Vec2(60, -30), 0.5);
  child.Wait(0.5);
  EXPECT_GT(child.LookAgain(star).world.x, star.world.x + 0.8f);
  // The cord is drawn through its segments, wherever they have swung.
  const engine::Data cord = child.Find("Line:path=PullRope")["points"];
  ASSERT_EQ(cord.Items().size(), 5);
  // The first item of a point is its x: with the first point at x 4, the last has to be beyond
  // 4.3. This is read before the finger lifts, while the star is still held aside.
  EXPECT_GT(cord.Items().back().Items()[0].Float(), cord.Items().front().Items()[0].Float() + 0.3f);
  child.Lift();
  child.Wait(20);
  // Back under where it hangs from: the swipes that brought the view here may have left it swinging as she took hold.
  EXPECT_NEAR(child.LookAgain(star).world.x, child.Find("PullRope").world.x, 0.3f);
}

struct PairGame {
  std::string gear, place, animation;
  bool both_need_gear;
};
const PairGame kPairGames[] = {{"Paddle", "TennisTable", "hit_tennis_ball_", true},
                               {"Football", "FootballField", "soccer_attack", false},
                               {"RugbyBall", "RugbyPitch", "rugby_catch_ball", false}};

class SportClubPair : public SportClub, public testing::WithParamInterface<PairGame> {
 protected:
  // Returns once the game's animation has begun. Where both_need_gear is set the club must hold at
  // least two such items, as gear[1] goes to the second doll.
  void Begin() {
    const PairGame& game = GetParam();
    const std::vector<SeenNode> gear = child.FindAll(game.gear);
    own = Spot(gear[0]).where.Text();
    // Taken near the place first, where the gear lies: a doll left waiting while the gear comes a long way, as it does
    // on a narrow screen, goes off to whatever she meets, a bike on the way.
    child.Bring(ann, game.place);
    Enter(ann, own, game.place);
    child.Bring(bea, game.place);
    if (game.both_need_gear) child.Bring(Spot(gear[1]).where.Text(), bea);
    WaitForAnimation(game.animation);
  }

  std::string own;
};

TEST_P(SportClubPair, TwoDollsPlayToTheEnd) {
  Begin();
  ExpectAllOver(ann, own);
  // The game ends for both together, so with the first doll free the second gets hardly any more
  // time.
  child.WaitUntilFree(bea, 1);
}

TEST_P(SportClubPair, SnatchingOneEndsItForBothAndItCanBePlayedAgain) {
  Begin();
  child.Snatch(bea);
  EXPECT_TRUE(child.IsFree(ann));
  EXPECT_FALSE(child.Sees(GetParam().place + "/GameBall"));
  child.Wait(2);
  // Otherwise the last wait in Begin would be met by the first game's animation, still recorded.
  child.ForgetEvents();
  Begin();
}

// The place becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores, and it must differ from row to row.
INSTANTIATE_TEST_SUITE_P(Games, SportClubPair, testing::ValuesIn(kPairGames),
                         [](const auto& info) { return info.param.place; });

}  // namespace
