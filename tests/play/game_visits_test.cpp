// Each game is entered from its club, interrupted, left at some moment and visited again, all in one run.
#include "support/club_visitor.h"

namespace {

struct GameVisit {
  std::string club, entry, game;
};

const GameVisit kVisits[] = {
    {"SportClubLocation", "BOWLING", "Bowling"},        {"SportClubLocation", "HOOPS", "Hoops"},
    {"SportClubLocation", "TENNIS", "Tennis"},          {"SportClubLocation", "GYMNASTICS", "Gymnastics"},
    {"SportClubLocation", "TRAMPOLINE", "StackJump"},   {"SportClubLocation", "FOOTBALL", "Soccer"},
    {"WaterClubLocation", "WATER_GUN", "WaterGun"},     {"WaterClubLocation", "ICE_CREAM", "IceCreamCreation"},
    {"WaterClubLocation", "VOLLEYBALL", "Volleyball"},  {"WaterClubLocation", "SNAKE", "Snake"},
    {"WaterClubLocation", "WATER_SLIDE", "WaterSlide"},
};

// Offline, so that nobody asks her for a rating.
PlayOptions AfterTheLessons(const std::string& scene) {
  return {.scene = scene,
          .settings = {{"MapTutorial", 1},
                       {"SportClub_tutorial", 1},
                       {"SpotClubLocationTutorial", 1},
                       {"WaterClubLocationTutorial", 1}},
          .arguments = {"--network", "none"}};
}

class GameVisits : public testing::TestWithParam<GameVisit> {};

TEST_P(GameVisits, SheComesBackToWhereSheWentIn) {
  const auto& [club, entry, game] = GetParam();
  ClubVisitor child(AfterTheLessons(club));
  const std::string door = "EntryPointController:nextCabinet=" + entry;
  for (const double stay : {1.5, 7.0, 13.0}) {
    SCOPED_TRACE(stay);
    child.Wait(2);
    child.Bring("PersonageActivity", door);
    child.Until(game);
    child.Wait(stay);
    child.Pause();
    child.Wait(3);
    child.Resume();
    child.WaitFor(
        "the way home",
        [&] {
          for (const char* exit : {"Accept", "Leave", "Home"}) {
            if (child.Scene() == game && child.Sees(exit)) child.Tap(child.Find(exit).screen);
          }
          return child.Scene() == club;
        },
        60);
    child.Wait(1.5);
    const float x = child.Find(door).world.x;
    EXPECT_TRUE(std::ranges::any_of(child.FindAll("PersonageActivity"), [x](const SeenNode& doll) {
      return doll.visible && std::abs(doll.world.x - x) < 2;
    }));
  }
}

INSTANTIATE_TEST_SUITE_P(Every, GameVisits, testing::ValuesIn(kVisits),
                         [](const auto& visit) { return visit.param.game; });

TEST(LongAfternoon, RoundsOfMapClubAndGameLeaveNoNodesBehind) {
  constexpr int kWarmUpRounds = 3, kRounds = 8;
  ClubVisitor child(AfterTheLessons("Map"));
  const auto go = [&](const std::string& button, const std::string& scene) {
    child.Tap(button);
    child.Until(scene);
    child.Wait(2);
  };
  child.Wait(2);
  int settled = 0;
  for (int round = 1; round <= kRounds; ++round) {
    go("Clubs/Sport", "SportClubLocation");
    child.Bring("PersonageActivity", "EntryPointController:nextCabinet=GYMNASTICS");
    child.Until("Gymnastics");
    child.Wait(6);
    go("Home", "SportClubLocation");
    go("Home", "Map");
    const int nodes = child.Do("stats")["nodes"].Int();
    if (round <= kWarmUpRounds) settled = nodes;
    ASSERT_EQ(nodes, settled) << "after round " << round;
  }
}

}  // namespace
