#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_visitor.h"
#include "support/screen_size.h"

namespace {

using engine::Vec2;
using testing::HasSubstr;

constexpr const char* kClub = "WaterClubLocation";
constexpr const char* kShelvesKey = "ActivitiesData_WATER_CLUB";

// The park scrolls up and down as well.
class ParkVisitor : public ClubVisitor {
 public:
  using ClubVisitor::ClubVisitor;

  // Holds it towards the goal, a little inside the edge of the screen, until the view has come to rest there.
  void Carry(const std::string& what, const std::function<Vec2()>& goal) {
    LookAt(what);
    const Vec2 screen = ScreenSize();
    if (Find(what).screen.y > screen.y - 80) Drag({screen.x / 2, 300}, {screen.x / 2, 8});
    Wait(0.3);
    // A doll by her head, or her lifebuoy would come off.
    const SeenNode thing = Find(what);
    const bool is_doll = std::ranges::count(thing.components, "Location::PersonageController") > 0;
    Press(is_doll ? ScreenPoint(thing.world + engine::Vec3(0, 2.9f, 0)) : thing.screen);
    Vec2 finger;
    const auto arrived = [&] {
      const Vec2 before = std::exchange(finger, glm::clamp(goal(), Vec2(10, 10), screen - Vec2(10, 10)));
      MoveTo(finger, 0.1);
      return glm::distance(before, goal()) < 25;
    };
    WaitFor(what + " to arrive", arrived, 120);
    MoveTo(goal());
    Lift();
    Wait(0.1);
  }
  void Carry(const std::string& what, const std::string& where) {
    Carry(what, [&] { return Find(where).screen; });
  }
  void TapOn(const std::string& what) {
    LookAt(what);
    Tap(what);
  }
};

TEST(WaterClubLesson, SheMakesADollWhereTheFingerPointsAndIsThenLeftAlone) {
  ParkVisitor child({.scene = kClub, .settings = {{"SpotClubLocationTutorial", 1}}});
  child.WaitForEvent("sound", "zumclub_72");
  EXPECT_EQ(child.Setting("FirstOpenWaterClub_tutorial"), 1);
  for (int step = 0; step < 12 && child.Setting("WaterClubLocationTutorial") != 1; ++step) {
    child.Wait(1.5);
    child.Tap("Finger");  // where it points
  }
  EXPECT_EQ(child.Setting("WaterClubLocationTutorial"), 1);

  child.Restart({.scene = kClub});
  child.Wait(1);
  child.LookAt(40);
  EXPECT_NEAR(child.Find("Club/Camera").world.x, 40, 3);
  EXPECT_FALSE(child.FindAll("BallController").empty());
}

// A return visit, with two ready-made dolls in the club.
PlayOptions Visit() {
  return {.scene = kClub,
          .settings = {{"WaterClubLocationTutorial", 1},
                       {"MapTutorial", 1},
                       {"Characters_first_time_creatorWaterClubLocation", 1},
                       {"LocationOnSceneMastersSkins_WATER_CLUB", R"({"Masters":["Zuri","Lola"]})"}}};
}

class WaterClubPlay : public testing::Test {
 protected:
  ParkVisitor child{Visit()};
  const std::string ann = child.Doll(0), bea = child.Doll(1);
};

TEST_F(WaterClubPlay, EachHillWantsALifebuoyAndEndsInAPool) {
  child.Carry(ann, [&] { return child.ScreenPoint({43, 0, 0}); });  // out of the way
  for (const std::string hill : {"CenterHill", "LiliakHill", "YellowHill"}) {
    SCOPED_TRACE(hill);
    child.Carry(bea, hill);
    child.Wait(1);
    EXPECT_TRUE(child.IsFree(bea));
    child.Carry(hill + "/Stack/LentBuoy", bea);
    // Whichever of the stack lay on top.
    const std::string buoy = Spot(child.Find("Waist/LentBuoy")).where.Text();
    child.Carry(bea, hill);
    EXPECT_FALSE(child.IsFree(bea));
    const auto is_in = [&](const SeenNode& pool) { return glm::distance(pool.world, child.Find(bea).world) < 2.3f; };
    child.WaitFor("the splash", [&] { return std::ranges::any_of(child.FindAll(hill + "/*/Pool"), is_in); });
    child.WaitUntilFree(bea);
    child.Snatch(buoy);
  }
}

// A doll on the lighthouse's tube slide goes into the tube behind its mouth, as she would into a real one, though she
// keeps the order of a doll on the floor and the mouth reaches lower on the screen than her seat as she comes to it.
TEST_F(WaterClubPlay, ARiderGoesIntoTheTubeBehindItsMouth) {
  child.Carry(ann, [&] { return child.ScreenPoint({43, 0, 0}); });  // out of the way
  const std::string mouth = child.Find("YellowHill/LeftHill/TubeMouth").path;
  const std::vector<SeenNode> points = child.FindAll("YellowHill/LeftHill/Way/Point");
  ASSERT_GT(points.size(), 3u);
  const engine::Vec3 from = points[2].world, in = points[3].world;  // the last bend before the tube, and its inside
  int behind = 0;
  for (int ride = 0; ride < 6 && behind == 0; ++ride) {
    child.Carry(bea, "YellowHill");
    child.Wait(1);
    child.Carry("YellowHill/Stack/LentBuoy", bea);
    const std::string buoy = Spot(child.Find("Waist/LentBuoy")).where.Text();
    child.Carry(bea, "YellowHill");
    ASSERT_FALSE(child.IsFree(bea));
    for (int step = 0; step < 1200 && !child.IsFree(bea); ++step) {
      child.Wait(0.02);
      const engine::Vec3 seat = child.Find(bea).world;
      if (seat.x < from.x || seat.x > in.x || seat.y < in.y - 0.01f) continue;  // down the other slide too
      const std::vector<SeenNode> over = child.DrawnOver(bea);
      const bool covered = std::ranges::any_of(over, [&](const SeenNode& node) { return node.path == mouth; });
      EXPECT_TRUE(covered) << "she is drawn over the tube's mouth at " << seat.x << ", " << seat.y;
      behind += covered;
    }
    child.Snatch(buoy);
  }
  EXPECT_GT(behind, 0) << "she slid into the tube";
}

// Looked at from in front, both slides of each hill show whole on a 4:3 screen: where each starts, every point she
// slides through, and the pools she lands in.
TEST(WaterClubSlides, BothSlidesOfAHillShowWholeAtFourByThree) {
  constexpr float kPoolReach = 2.6f;  // from a pool's middle to the outside of its rim
  PlayOptions options = Visit();
  options.arguments = {"--size", "1024x768"};
  ParkVisitor child(options);
  for (const std::string hill : {"CenterHill", "LiliakHill", "YellowHill"}) {
    SCOPED_TRACE(hill);
    child.LookAt(child.Find(hill).world.x, 0.2f);
    std::vector<SeenNode> points = child.FindAll(hill + "/*/Way/Point");
    ASSERT_GE(points.size(), 8u);
    for (const SeenNode& top : child.FindAll(hill + "/*/Top")) points.push_back(top);
    for (const SeenNode& point : points) EXPECT_TRUE(point.visible) << point.path << " at " << point.world.x;
    for (const SeenNode& pool : child.FindAll(hill + "/*/Pool")) {
      for (const float side : {-1.f, 1.f}) {
        const float x = child.ScreenPoint(pool.world + engine::Vec3(side * kPoolReach, 0, 0)).x;
        EXPECT_TRUE(x > 0 && x < 1024) << pool.path << " reaches " << x;
      }
    }
  }
}

// In the club's first view what lies about on the harbour's deck within reach shows whole or not at all, and it and
// what stands there keep a finger's breadth clear of the doll selector and its button, at every shape. The cargo, the
// chest and the parasol in the back corners run on past the edges as the room does, and the towels lie flat under
// everything.
TEST(WaterClubHarbour, WhatLiesOnTheDeckShowsWholeOrNotAtAllAndClearOfTheDollSelector) {
  constexpr float kBreadth = 12;
  int shown = 0;
  for (const char* screen : {"1024x768", "1280x720", "1600x720"}) {
    SCOPED_TRACE(screen);
    ClubVisitor child(AtScreenSize(Visit(), screen));
    child.Wait(3);
    const engine::Rect whole{{0, 0}, child.ScreenSize()};
    std::vector<engine::Rect> selector;
    for (const char* part : {"characters_ui/Selector", "characters_ui/Selector/Frame", "characters_ui/ShowHide"}) {
      const SeenNode seen = child.Find(part);
      ASSERT_TRUE(seen.visible && seen.bounds) << part;
      selector.push_back({seen.bounds->min - Vec2(kBreadth), seen.bounds->max + Vec2(kBreadth)});
    }
    for (const char* things :
         {"Harbour/toy", "Harbour/snack", "Harbour/lifebuoy/Look", "Harbour/water_ball/Look", "Harbour/wobbler/Look"}) {
      for (const SeenNode& thing : child.FindAll(things)) {
        ASSERT_TRUE(thing.bounds) << thing.path;
        if (!thing.bounds->Overlaps(whole)) continue;
        ++shown;
        const bool stands = thing.path.ends_with("wobbler/Look");
        EXPECT_TRUE(stands || (whole.Contains(thing.bounds->min) && whole.Contains(thing.bounds->max)))
            << thing.path << " at " << thing.world.x << " is cut";
        for (const engine::Rect& part : selector) {
          EXPECT_FALSE(thing.bounds->Overlaps(part)) << thing.path << " at " << thing.world.x << " by the selector";
        }
      }
    }
  }
  EXPECT_GE(shown, 25);
}

TEST_F(WaterClubPlay, SheJumpsFromTheBridgeAndDriftsRoundThePark) {
  child.Carry("Harbour/lifebuoy", ann);
  child.Carry(ann, "BridgePoint");
  child.Wait(6);
  ASSERT_NEAR(child.Find(ann).world.y, 4.9f, 0.1f);
  child.WaitFor("the far end", [&] { return child.Find(ann).world.x > 125; }, 200);
  child.WaitFor("the near end", [&] { return child.Find(ann).world.x < -90; });
  child.WaitFor("the ship", [&] { return child.Find(ann).world.x > 20; }, 200);
  child.Carry(ann, [&] { return child.ScreenPoint({43, -1, 0}); });
  child.Wait(1);
  EXPECT_LT(child.Find(ann).world.y, -1.9f);
}

TEST_F(WaterClubPlay, TwoDollsPlayWaterBallAndThenVolleyball) {
  const std::pair<std::string, std::string> games[] = {{"Harbour/water_ball", "water_ball_place"},
                                                       {"Beach/VolleyBall", "Court"}};
  for (const auto& [ball, place] : games) {
    SCOPED_TRACE(place);
    const auto side = [&](float x) { return child.ScreenPoint(child.Find(place).world + engine::Vec3(x, 1.5f, 0)); };
    child.Carry(bea, [&] { return child.ScreenPoint({child.Find(ball).world.x + 4, -1, 0}); });
    child.Carry(ball, ann);
    child.Carry(ann, [&] { return side(2); });
    child.Carry(bea, [&] { return side(-2); });
    child.WaitToSee(place + "/GameBall");
    child.WaitUntilFree(ann);
    child.WaitUntilFree(bea);
  }
}

// Taken off in the midst of a rally, she leaves the other to end it as if it were over: her partner rejoices and goes
// a few seconds later, and only then is the paddling pool put away.
TEST_F(WaterClubPlay, ADollTakenOffMidRallyLeavesTheOtherToFinish) {
  const auto side = [&](float x) {
    return child.ScreenPoint(child.Find("water_ball_place").world + engine::Vec3(x, 1.5f, 0));
  };
  child.Carry(bea, [&] { return child.ScreenPoint({child.Find("Harbour/water_ball").world.x + 4, -1, 0}); });
  child.Carry("Harbour/water_ball", ann);
  child.Carry(ann, [&] { return side(2); });
  child.Carry(bea, [&] { return side(-2); });
  const auto hits = [&] {
    return std::ranges::count_if(child.EventNames("sound"),
                                 [](const std::string& name) { return name.starts_with("SFX_inflatable_ball_hit"); });
  };
  child.WaitFor("the second hit", [&] { return hits() >= 2; }, 20);
  child.Snatch(ann);
  child.Wait(4);
  EXPECT_FALSE(child.IsFree(bea));
  EXPECT_FALSE(child.FindAll("water_ball_place").empty());
  child.WaitUntilFree(bea, 6);
  child.Wait(1);
  EXPECT_TRUE(child.FindAll("water_ball_place").empty());
}

TEST_F(WaterClubPlay, ABalloonIsFilledAndHandedToADoll) {
  child.Carry("HeliosBaloonActivity", "GasTank");
  child.Wait(10);
  child.Carry("HeliosRopeBalonActivity", ann);
  child.Wait(2);
  EXPECT_LT(glm::distance(Vec2(child.Find("HeliosRopeBalonActivity").world), Vec2(child.Find(ann).world)), 3);
}

TEST_F(WaterClubPlay, ABalloonSlidAlongTheCounterLeavesTheOthersLying) {
  child.LookAt("GasTank");
  const std::vector<SeenNode> balloons = child.FindAll("HeliosBaloonActivity");
  child.Drag(balloons[0], Vec2(child.Find("GasTank").screen.x, balloons[0].screen.y), 0.8);
  child.Wait(3);
  EXPECT_GT(child.LookAgain(balloons[0]).world.x, balloons[2].world.x);
  for (const SeenNode& other : {balloons[1], balloons[2]})
    EXPECT_LT(glm::distance(child.LookAgain(other).world, other.world), 0.2f);
}

// Turns the carousel until a capsule holds an outfit for sale, and buys it.
void BuyAnOutfit(ParkVisitor& child) {
  child.TapOn("Carousel/RightButton");
  for (int turn = 0; turn < 30 && !child.Sees("Prize/*/Tag"); ++turn) {
    child.Tap("Carousel/RightButton");
    child.Wait(0.5);
    child.Tap("Carousel/Middle");
    child.Wait(0.5);
  }
  const int price = std::stoi(child.Find("Tag/Label/Price").text);
  const int64_t before = child.Setting("ResourceCount-Diamonds").Int();
  child.Tap("Carousel/Middle");
  EXPECT_EQ(child.Setting("ResourceCount-Diamonds"), before - price);
}

// A dress kept on a mannequin hangs over it, both as the club opens and after it has been taken off and hung again.
TEST(WaterClubMannequin, AnOutfitOnItHangsInFrontOfIt) {
  PlayOptions options = Visit();
  options.settings[kShelvesKey] =
      R"({"ActivitiesData":[{"takerIndex":0,"skin":"outfits/outfit_aqua/outfit_1_aqua","itemType":"Dress",)"
      R"("takerType":"SHOP_MANNEQUIN"}]})";
  ParkVisitor child(options);
  child.Wait(1);
  const auto expect_in_front = [&] {
    const SeenNode hung = child.Find("SortGroup:path=Mannequin/Spot/");
    EXPECT_EQ(hung["sorting_layer"].Text(), "OverDefault");
    EXPECT_EQ(hung["order"].Int(), 4);
  };
  expect_in_front();
  child.Carry("OutfitShopItemActivity", "Shelves/Shelf#1");
  child.Wait(1);
  EXPECT_NE(child.Find("SortGroup:path=Shelf").fields["order"].Int(), 4);
  child.Carry("OutfitShopItemActivity", "Mannequin");
  child.Wait(1);
  expect_in_front();
}

TEST_F(WaterClubPlay, ABoughtOutfitStaysOnItsShelf) {
  BuyAnOutfit(child);
  child.Carry("Carousel/Middle", "Shelves/Shelf#1");
  const auto expect_on_shelf = [&] {
    child.Wait(1);
    const Vec2 shelf = child.Find("Shelves/Shelf#1").world;
    const auto is_there = [&](const SeenNode& outfit) { return glm::distance(Vec2(outfit.world), shelf) < 0.1f; };
    EXPECT_EQ(std::ranges::count_if(child.FindAll("OutfitShopController"), is_there), 1);
    EXPECT_THAT(child.Setting(kShelvesKey).Text(), HasSubstr(R"("takerIndex":1,)"));
  };
  expect_on_shelf();

  child.Tap("Hud/Home");
  child.Until("Map");
  child.Wait(1);
  child.Tap("Clubs/Water");
  child.Until(kClub);
  expect_on_shelf();
  child.Restart({.scene = kClub});
  expect_on_shelf();
}

// A child who pans the park and lifts her finger over a ball has not asked for it.
TEST(WaterClubBall, APanThatEndsOnTheBallBuysNothingButATapOnItDoes) {
  PlayOptions options = Visit();
  options.settings["ResourceCount-Diamonds"] = 100;
  ParkVisitor child(options);
  child.LookAt("BallController");
  const Vec2 ball = child.Find("BallController").screen;
  // Up from the floor below it: the view is as low as it goes, so the finger slides onto the ball.
  child.Press({ball.x, ball.y + 150});
  child.MoveTo(ball, 0.6);
  ASSERT_LT(glm::distance(child.Find("BallController").screen, ball), 10);
  child.Lift();
  child.Wait(1);
  EXPECT_EQ(child.Setting("ResourceCount-Diamonds").Int(), 100);

  child.Tap("BallController");
  child.Wait(1);
  EXPECT_EQ(child.Setting("ResourceCount-Diamonds").Int(), 70);
}

class WaterClubEntry : public testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(WaterClubEntry, LeadsToItsGame) {
  const auto& [entry, game] = GetParam();
  // With the club's own avatars, since the fitting room takes no other doll.
  ParkVisitor child({.scene = kClub, .settings = {{"SpotClubLocationTutorial", 1}, {"WaterClubLocationTutorial", 1}}});
  child.Carry(child.Doll(0), "EntryPointController:nextCabinet=" + entry);
  child.Until(game);
}

INSTANTIATE_TEST_SUITE_P(All, WaterClubEntry,
                         testing::Values(std::pair("WATER_GUN", "WaterGun"), std::pair("VOLLEYBALL", "Volleyball"),
                                         std::pair("ICE_CREAM", "IceCreamCreation"), std::pair("SNAKE", "Snake"),
                                         std::pair("WATER_SLIDE", "WaterSlide"), std::pair("FITTING", "FittingScene")));

}  // namespace
