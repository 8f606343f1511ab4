// Round after round of the whole town by touch: from the map into every club, from each club into each of its games
// and back, and home to the map. After the third round and after the last it prints the memory and the number of
// nodes, which must be where they were. It runs for hours: scripts/rounds starts it, TOWN_ROUNDS says how many rounds.
#include <cstdlib>
#include <set>

#include "support/club_visitor.h"
#include "support/test_folder.h"

namespace {

struct Club {
  const char* button;
  const char* scene;
  std::vector<const char*> rooms;  // the entry points, each to its game
};

const Club kClubs[] = {
    {"Clubs/Sport", "SportClubLocation", {"BOWLING", "TENNIS", "HOOPS", "TRAMPOLINE", "GYMNASTICS", "FOOTBALL"}},
    {"Clubs/Water", "WaterClubLocation", {"WATER_SLIDE", "WATER_GUN", "SNAKE", "ICE_CREAM", "VOLLEYBALL"}},
    {"Clubs/Art",
     "DrawClubLocation",
     {"COLOR_MIX", "COLOR_PUZZLE", "COLOR_PUZZLE2", "DIGITAL_ART", "FIND_DOLL", "PAINT_STUDIO", "SCRAP_BOOKING"}},
    {"Clubs/Dance", "DanceClubLocation", {"DANCE_BATTLE", "DJ", "DOUBLE_FEATURE", "DUVO", "ROCK_STAR"}},
};

constexpr int kSettledRound = 3;
constexpr double kSpareMb = 24;  // what the allocator may keep of freed memory without holding it for good

// Taps whatever leads out of the game, as a child who wants to go back does, until the club shows.
void LeaveFor(ClubVisitor& child, const std::string& club) {
  child.WaitFor(
      "the way back to " + club,
      [&] {
        for (const char* exit : {"Accept", "Leave", "Home"}) {
          if (child.Scene() != club && child.Sees(exit)) {
            child.Tap(child.Find(exit).screen);
            break;
          }
        }
        return child.Scene() == club;
      },
      60);
}

TEST(TownRounds, LeaveNothingBehind) {
  const char* asked = std::getenv("TOWN_ROUNDS");
  const int rounds = asked ? std::stoi(asked) : 100;
  // Past the lessons, with the dolls that each club makes on the first visit. Offline, so that nobody asks for a
  // rating.
  ClubVisitor child({.scene = "Map",
                     .settings = {{"MapTutorial", 1},
                                  {"SportClub_tutorial", 1},
                                  {"SpotClubLocationTutorial", 1},
                                  {"WaterClubLocationTutorial", 1}},
                     .arguments = {"--network", "none"}});
  // On the map, which it has just drawn: what the device holds is what that picture needs, and what the scenes left
  // behind held is let go of.
  const auto report = [&](std::string_view when) {
    child.Wait(2);
    child.Shot(TestFolder() / "seen.png");
    const engine::Data stats = child.Do("stats");
    fmt::print("{}: {} nodes, {:.1f} MB resident, {} textures of {:.1f} MB\n", when, stats["nodes"].Int(),
               stats["rss_mb"].Float(), stats["textures"].Int(), stats["texture_mb"].Float());
    std::fflush(stdout);
    return stats;
  };
  child.Until("Map");
  report("a fresh start on the map");
  int settled_nodes = 0;
  double settled_rss = 0;
  for (int round = 1; round <= rounds; ++round) {
    SCOPED_TRACE(fmt::format("in round {}", round));
    std::set<std::string> games;
    for (const Club& club : kClubs) {
      child.Tap(club.button);
      child.Until(club.scene);
      child.Wait(2);
      child.Shot(TestFolder() / "seen.png");
      for (const char* room : club.rooms) {
        child.Bring("PersonageActivity", fmt::format("EntryPointController:nextCabinet={}", room));
        child.WaitFor("a game", [&] { return child.Scene() != club.scene; });
        child.Wait(4);
        games.insert(child.Scene());
        child.Shot(TestFolder() / "seen.png");  // which puts its pictures on the device, so that they count too
        LeaveFor(child, club.scene);
        child.Wait(1);
      }
      child.Tap("Home");
      child.Until("Map");
    }
    const engine::Data stats = report(fmt::format("round {}, {} games", round, games.size()));
    const int nodes = stats["nodes"].Int();
    const double rss = stats["rss_mb"].Float();
    child.ForgetEvents();
    if (round == kSettledRound) std::tie(settled_nodes, settled_rss) = std::tuple(nodes, rss);
    if (round <= kSettledRound) continue;
    EXPECT_EQ(nodes, settled_nodes);
    EXPECT_LE(rss, settled_rss + kSpareMb);
  }
}

}  // namespace
