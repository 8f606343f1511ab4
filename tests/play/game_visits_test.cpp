// Each game is entered from its club, interrupted, left at some moment and visited again, all in one run.
#include <map>
#include <set>

#include "support/club_visitor.h"
#include "support/support.h"

namespace {

struct GameVisit {
  std::string club, entry, game;
};

const GameVisit kVisits[] = {
    {"SportClubLocation", "BOWLING", "Bowling"},
    {"SportClubLocation", "HOOPS", "Hoops"},
    {"SportClubLocation", "TENNIS", "Tennis"},
    {"SportClubLocation", "GYMNASTICS", "Gymnastics"},
    {"SportClubLocation", "TRAMPOLINE", "StackJump"},
    {"SportClubLocation", "FOOTBALL", "Soccer"},
    {"WaterClubLocation", "WATER_GUN", "WaterGun"},
    {"WaterClubLocation", "ICE_CREAM", "IceCreamCreation"},
    {"WaterClubLocation", "VOLLEYBALL", "Volleyball"},
    {"WaterClubLocation", "SNAKE", "Snake"},
    {"WaterClubLocation", "WATER_SLIDE", "WaterSlide"},
    {"DrawClubLocation", "COLOR_PUZZLE2", "ColorsInOrder2"},
    {"DanceClubLocation", "DJ", "DJGame"},
    {"DanceClubLocation", "DANCE_BATTLE", "DanceBattle"},
    {"DrawClubLocation", "COLOR_PUZZLE", "WaterColorSort"},
    {"DrawClubLocation", "PAINT_STUDIO", "FreePainting"},
    {"DrawClubLocation", "COLOR_MIX", "MixColors"},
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

// The loops that sound now, by name. Two tunes never sound at once; in a game no loop sounds twice over either (in a
// club each doll's steps and each fountain are a loop of their own).
std::set<std::string> LoopsHeard(Player& child, bool once_each) {
  std::map<std::string, int> loops;
  int tunes = 0;
  for (const HeardSound& sound : child.Sounds()) {
    if (!sound.loop || sound.paused || sound.gain <= 0) continue;
    ++loops[sound.name];
    tunes += sound.node.starts_with("[MUSIC]");
  }
  std::set<std::string> names;
  for (const auto& [name, times] : loops) {
    if (once_each) EXPECT_EQ(times, 1) << name << " plays " << times << " times over in " << child.Scene();
    names.insert(name);
  }
  EXPECT_LE(tunes, 1) << "in " << child.Scene();
  return names;
}

// A sound started twice in one moment is heard as one, twice as loud. Loops are left out: each fountain of a club
// starts its own with the club, and each has its own volume.
void ExpectNoSoundDoubled(const Player& child, const std::set<std::string>& loops) {
  std::set<std::pair<double, std::string>> started;
  for (const SeenEvent& event : child.Events()) {
    if (event.kind != "sound" || loops.contains(event.name)) continue;
    EXPECT_TRUE(started.emplace(event.time, event.name).second) << event.name << " starts twice at " << event.time;
  }
}

// Home, and whatever asks her whether she means it.
void GoBack(Player& child, const std::string& game, const std::string& club) {
  child.WaitFor(
      "the way home",
      [&] {
        for (const char* exit : {"Accept", "Leave", "Home"}) {
          if (child.Scene() == game && child.Sees(exit)) child.Tap(child.Find(exit).screen);
        }
        return child.Scene() == club;
      },
      60);
}

class GameVisits : public testing::TestWithParam<GameVisit> {};

TEST_P(GameVisits, SheComesBackToWhereSheWentIn) {
  const auto& [club, entry, game] = GetParam();
  ClubVisitor child(AfterTheLessons(club));
  const std::string door = "EntryPointController:nextCabinet=" + entry;
  for (const double stay : {1.5, 7.0, 13.0}) {
    SCOPED_TRACE(stay);
    child.Wait(2);
    const std::set<std::string> in_the_club = LoopsHeard(child, false);
    child.Bring("PersonageActivity", door);
    child.Until(game);
    child.Wait(stay);
    const std::set<std::string> in_the_game = LoopsHeard(child, true);
    child.Pause();
    child.Wait(3);
    child.Resume();
    GoBack(child, game, club);
    child.Wait(1.5);
    // What the game looped has stopped with it, but for what the club plays too.
    for (const std::string& loop : LoopsHeard(child, false)) {
      EXPECT_TRUE(!in_the_game.contains(loop) || in_the_club.contains(loop)) << loop << " plays on from " << game;
    }
    std::set<std::string> loops = in_the_club;
    loops.insert(in_the_game.begin(), in_the_game.end());
    for (const HeardSound& sound : child.Sounds()) {
      if (sound.loop) loops.insert(sound.name);
    }
    ExpectNoSoundDoubled(child, loops);
    child.ForgetEvents();
    const float x = child.Find(door).world.x;
    EXPECT_TRUE(std::ranges::any_of(child.FindAll("PersonageActivity"), [x](const SeenNode& doll) {
      return doll.visible && std::abs(doll.world.x - x) < 2;
    }));
  }
}

INSTANTIATE_TEST_SUITE_P(Every, GameVisits, testing::ValuesIn(kVisits),
                         [](const auto& visit) { return visit.param.game; });

// At the shapes of screen beside the usual one, narrower and wider: she carries a doll along the club to each game's
// door and goes in.
TEST(GameVisitsAtEveryShape, SheBringsADollToEachDoorOfTheClub) {
  for (const char* size : {"1024x768", "1600x720"}) {
    SCOPED_TRACE(size);
    PlayOptions options = AfterTheLessons("SportClubLocation");
    options.arguments.insert(options.arguments.end(), {"--size", size});
    options.data_folder = size;
    ClubVisitor child(options);
    for (const auto& [entry, game] : {std::pair("FOOTBALL", "Soccer"), std::pair("BOWLING", "Bowling")}) {
      child.Wait(2);
      child.Bring("PersonageActivity", fmt::format("EntryPointController:nextCabinet={}", entry));
      child.Until(game);
      GoBack(child, game, "SportClubLocation");
    }
  }
}

// AFTERNOON_ROUNDS makes the afternoon longer.
TEST(LongAfternoon, RoundsOfMapClubAndGameLeaveNothingBehind) {
  constexpr int kWarmUpRounds = 3;
  constexpr double kSpareMb = 24;     // what the allocator may keep of freed memory without holding it for good
  constexpr double kSpareHeldMb = 8;  // what may be on its way to the graphics device meanwhile
  // The sanitizers' allocator keeps hundreds of megabytes of what was freed, to catch a late use of it, and gives it
  // back as its own clock says: what is resident swings by a hundred megabytes from one round to the next there, the
  // more as the machine is busy, while what the game holds stays within a megabyte. There only that is compared.
  constexpr bool kResidentTells = !__has_feature(address_sanitizer);
  const char* asked = std::getenv("AFTERNOON_ROUNDS");
  const int rounds = asked ? std::stoi(asked) : 8;
  ClubVisitor child(AfterTheLessons("Map"));
  // A picture of each scene puts its pages on the device, so that they are counted too.
  const auto go = [&](const std::string& button, const std::string& scene) {
    child.Tap(button);
    child.Until(scene);
    child.Wait(2);
    child.Shot(TestFolder() / "seen.png");
  };
  child.Wait(2);
  int settled_nodes = 0;
  double settled_textures = 0, settled_rss = 0, settled_held = 0;
  for (int round = 1; round <= rounds; ++round) {
    SCOPED_TRACE(fmt::format("after round {}", round));
    go("Clubs/Sport", "SportClubLocation");
    child.Bring("PersonageActivity", "EntryPointController:nextCabinet=GYMNASTICS");
    child.Until("Gymnastics");
    child.Wait(6);
    child.Shot(TestFolder() / "seen.png");
    go("Home", "SportClubLocation");
    go("Home", "Map");
    const auto stats = child.Do("stats");
    const int nodes = stats["nodes"].Int();
    const double textures = stats["texture_mb"].Float(), rss = stats["rss_mb"].Float(), held = stats["heap_mb"].Float();
    if (round <= kWarmUpRounds) {
      std::tie(settled_nodes, settled_textures, settled_rss, settled_held) = std::tuple(nodes, textures, rss, held);
    }
    ASSERT_EQ(nodes, settled_nodes);
    EXPECT_LE(textures, settled_textures);
    EXPECT_LE(held, settled_held + kSpareHeldMb);
    if (kResidentTells) EXPECT_LE(rss, settled_rss + kSpareMb);
    if (asked) {
      fmt::print(stderr, "round {}: {} nodes, {:.1f} MB of textures, {:.1f} MB resident, {:.1f} MB held\n", round,
                 nodes, textures, rss, held);
    }
  }
}

}  // namespace
