// Each game is entered from its club, interrupted, left at some moment and visited again, all in one run.
#include "support/club_visitor.h"

namespace {

struct GameVisit {
  std::string club, entry, game;
};

const GameVisit kVisits[] = {
    {"SportClubLocation", "BOWLING", "Bowling"},       {"SportClubLocation", "HOOPS", "Hoops"},
    {"SportClubLocation", "TENNIS", "Tennis"},         {"SportClubLocation", "GYMNASTICS", "Gymnastics"},
    {"SportClubLocation", "TRAMPOLINE", "StackJump"},  {"SportClubLocation", "FOOTBALL", "Soccer"},
    {"WaterClubLocation", "WATER_GUN", "WaterGun"},    {"WaterClubLocation", "ICE_CREAM", "IceCreamCreation"},
    {"WaterClubLocation", "VOLLEYBALL", "Volleyball"}, {"WaterClubLocation", "SNAKE", "Snake"},
};

class GameVisits : public testing::TestWithParam<GameVisit> {};

TEST_P(GameVisits, SheComesBackToWhereSheWentIn) {
  const auto& [club, entry, game] = GetParam();
  ClubVisitor child(
      {.scene = club,
       .settings = {{"SportClub_tutorial", 1}, {"SpotClubLocationTutorial", 1}, {"WaterClubLocationTutorial", 1}},
       .arguments = {"--network", "none"}});  // so that nobody asks for a rating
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

}  // namespace
