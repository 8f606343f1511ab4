// Round after round of the whole town by touch: from the map into every club, from each club into each of its games
// (and on from a game into those it leads to) and back, and home to the map; in winter too, in a game of its own, into
// the games of the clubs' trees and the winter stage and studio. After the third round and after the last it prints
// the memory and the number of nodes, which must be where they were. It runs for hours: scripts/rounds starts it,
// TOWN_ROUNDS says how many rounds.
#include <cstdlib>
#include <functional>
#include <set>

#include "support/club_visitor.h"
#include "support/test_folder.h"

namespace {

using Games = std::set<std::string>;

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

// In winter: the game that each club's tree opens in a round (every club's tree opens all four), and the rooms whose
// mats lead to a winter game instead.
const std::map<std::string, const char*> kTreeGames{{"SportClubLocation", "WinterEventFindPair"},
                                                    {"WaterClubLocation", "WinterEventSnowflakeCutting"},
                                                    {"DrawClubLocation", "ToyPainting"},
                                                    {"DanceClubLocation", "ColoringCone"}};
const std::map<std::string, std::vector<const char*>> kWinterRooms{{"DanceClubLocation", {"WINTER_DJ", "WINTER_CLIP"}}};

constexpr char kDecember[] = "2026-12-15T10:00:00";
constexpr int kSettledRound = 3;
constexpr double kSpareMb = 24;  // what the allocator may keep of freed memory without holding it for good

// Past the lessons, with the dolls that each club makes on the first visit, and diamonds for what a room asks.
// Offline, so that nobody asks for a rating.
PlayOptions OnTheMap(std::map<std::string, engine::Data> more = {}) {
  more.insert({{"MapTutorial", 1},
               {"SportClub_tutorial", 1},
               {"SpotClubLocationTutorial", 1},
               {"WaterClubLocationTutorial", 1},
               {"NumbersPainting_Tutorial", 1},
               {"ResourceCount-Diamonds", 100'000}});
  return {.scene = "Map", .settings = std::move(more), .arguments = {"--network", "none"}};
}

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

// A while in the game that has come, drawn once, which puts its pictures on the device so that they count too.
void Stay(ClubVisitor& child, Games& games) {
  child.Wait(4);
  games.insert(child.Scene());
  child.Shot(TestFolder() / "seen.png");
}

// The games that a game leads on to: the other instruments along the bar, and a picture of the selection painted.
void PlayOn(ClubVisitor& child, Games& games) {
  if (child.Scene() == "Piano") {
    for (const std::string next : {"Guitar", "Trumpet", "Drums"}) {
      child.Tap("Bar/" + next);
      child.Until(next);
      Stay(child, games);
    }
  } else if (child.Scene() == "NumbersPainting_SelectPicture") {
    child.Tap("Picture0");
    child.Until("NumbersPainting");
    Stay(child, games);
    child.Tap("Back");
    child.Until("NumbersPainting_SelectPicture");
    child.Wait(1);
  }
}

void EnterRoom(ClubVisitor& child, const std::string& club, const char* room, Games& games) {
  child.Bring("PersonageActivity", fmt::format("EntryPointController:nextCabinet={}", room));
  child.WaitFor("a game", [&] { return child.Scene() != club; });
  Stay(child, games);
  PlayOn(child, games);
  LeaveFor(child, club);
  child.Wait(1);
}

void GoIntoClub(ClubVisitor& child, const Club& club) {
  child.Tap(club.button);
  child.Until(club.scene);
  child.Wait(2);
  child.Shot(TestFolder() / "seen.png");
}

void SummerRound(ClubVisitor& child, Games& games) {
  for (const Club& club : kClubs) {
    GoIntoClub(child, club);
    for (const char* room : club.rooms) EnterRoom(child, club.scene, room, games);
    if (club.scene == std::string_view("DrawClubLocation")) {
      child.LookAt("ColorsInOrderSign");
      child.Tap("ColorsInOrderSign");
      child.Until("ColorsInOrder");
      Stay(child, games);
      LeaveFor(child, club.scene);
      child.Wait(1);
    }
    child.Tap("Home");
    child.Until("Map");
  }
}

void WinterRound(ClubVisitor& child, Games& games) {
  for (const Club& club : kClubs) {
    GoIntoClub(child, club);
    // The rooms first: the dolls on the floor are kept only when one leaves for a game by its mat.
    if (const auto rooms = kWinterRooms.find(club.scene); rooms != kWinterRooms.end()) {
      for (const char* room : rooms->second) EnterRoom(child, club.scene, room, games);
    }
    const std::string game = kTreeGames.at(club.scene);
    child.LookAt("Reception/Tree");
    child.Tap("Reception/Tree");
    child.WaitForEvent("sound", "winter_panel_show");
    child.Wait(1);
    child.Tap("OpenGame:scenes=" + game);
    child.Until(game);
    Stay(child, games);
    LeaveFor(child, club.scene);
    child.Wait(1);
    child.Tap("Home");
    child.Until("Map");
  }
}

// Goes the rounds from the map and back to it, and after each one looks at what the game holds there, which it has
// just drawn: what the device holds is what that picture needs, and what the scenes left behind held is let go of.
void GoRounds(ClubVisitor& child, const std::function<void(ClubVisitor&, Games&)>& round) {
  const char* asked = std::getenv("TOWN_ROUNDS");
  const int rounds = asked ? std::stoi(asked) : 100;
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
  for (int number = 1; number <= rounds; ++number) {
    SCOPED_TRACE(fmt::format("in round {}", number));
    Games games;
    round(child, games);
    const engine::Data stats =
        report(fmt::format("round {}, {} games: {}", number, games.size(), fmt::join(games, ", ")));
    const int nodes = stats["nodes"].Int();
    const double rss = stats["rss_mb"].Float();
    child.ForgetEvents();
    if (number == kSettledRound) std::tie(settled_nodes, settled_rss) = std::tuple(nodes, rss);
    if (number <= kSettledRound) continue;
    EXPECT_EQ(nodes, settled_nodes);
    EXPECT_LE(rss, settled_rss + kSpareMb);
  }
}

TEST(TownRounds, LeaveNothingBehind) {
  ClubVisitor child(OnTheMap());
  GoRounds(child, SummerRound);
}

// With the winter calendar's days all taken and the tree's lesson done, which would otherwise open over a club.
TEST(TownRounds, LeaveNothingBehindInWinter) {
  PlayOptions options = OnTheMap({{"DailyRewardWinter", 7}, {"WinterPanelTutorial", 1}});
  options.arguments.insert(options.arguments.end(), {"--date", kDecember});
  ClubVisitor child(options);
  GoRounds(child, WinterRound);
}

}  // namespace
