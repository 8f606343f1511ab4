// Whatever a toddler does, the game logs no error, keeps what she earned and lets her get back to the map.
// TODDLER_SEED and TODDLER_SECONDS choose another or a longer run, TODDLER_KILLS how often she pulls the plug.
#include "support/toddler.h"

#include <cstdlib>

#include "engine/scene/world.h"
#include "model/scenes.h"

namespace {

using engine::Data;

constexpr char kDiamonds[] = "ResourceCount-Diamonds";

// Where she is let loose, whether the game has been played there before, and what leads in from that scene if it
// cannot be opened by itself.
struct Visit {
  const char* name;
  const char* scene;
  bool is_fresh = false;
  const char* door = nullptr;
  const char* behind_it = nullptr;
  const char* date = nullptr;  // the device's, when it matters
};

constexpr char kWinter[] = "2026-12-15T10:00:00";

constexpr std::array kVisits{
    Visit{"Loading", "Loading"},
    Visit{"MainMenu", "MainMenu"},
    Visit{"Map", "Map"},
    Visit{"SportClubLocation", "SportClubLocation"},
    Visit{"WaterClubLocation", "WaterClubLocation"},
    Visit{"DrawClubLocation", "DrawClubLocation"},
    Visit{"DanceClubLocation", "DanceClubLocation"},
    Visit{"FittingScene", "FittingScene"},
    Visit{"VideoPlayer", "MainMenu", false, "PlayVideoButton", "VideoPlayer"},
    Visit{"RateMeScene", "RateMeScene"},
    Visit{"Bowling", "Bowling"},
    Visit{"Tennis", "Tennis"},
    Visit{"Soccer", "Soccer"},
    Visit{"Hoops", "Hoops"},
    Visit{"StackJump", "StackJump"},
    Visit{"Gymnastics", "Gymnastics"},
    Visit{"WaterGun", "WaterGun"},
    Visit{"Volleyball", "Volleyball"},
    Visit{"IceCreamCreation", "IceCreamCreation"},
    Visit{"Snake", "Snake"},
    Visit{"WaterSlide", "WaterSlide"},
    Visit{"DJGame", "DJGame"},
    Visit{"DJWinterGame", "DJWinterGame"},
    Visit{"MusicVideo", "MusicVideo"},
    Visit{"MusicVideoWinter", "MusicVideoWinter"},
    Visit{"ColorsInOrder", "ColorsInOrder"},
    Visit{"ColorsInOrder2", "ColorsInOrder2"},
    Visit{"DanceBattle", "DanceBattle"},
    Visit{"DanceClub_ConnectPair", "DanceClub_ConnectPair"},
    Visit{"Piano", "Piano"},
    Visit{"Guitar", "Guitar"},
    Visit{"Trumpet", "Trumpet"},
    Visit{"Drums", "Drums"},
    Visit{"WaterColorSort", "WaterColorSort"},
    Visit{"Scrapbooking", "Scrapbooking"},
    Visit{"FindTheDoll", "FindTheDoll"},
    Visit{"FreePainting", "FreePainting"},
    Visit{"ToyPainting", "ToyPainting"},
    Visit{"WinterEventFindPair", "WinterEventFindPair", false, nullptr, nullptr, kWinter},
    Visit{"MixColors", "MixColors"},
    Visit{"ColoringCone", "ColoringCone"},
    Visit{"WinterEventSnowflakeCutting", "WinterEventSnowflakeCutting", false, nullptr, nullptr, kWinter},
    Visit{"NumbersPainting_SelectPicture", "NumbersPainting_SelectPicture"},
    Visit{"NumbersPainting", "NumbersPainting"},
    // The road of a new player, with its lessons.
    Visit{"FreshInstall", "Loading", true},
    Visit{"FirstMap", "Map", true},
    Visit{"FirstSportLessons", "SportClubLocation", true},
    Visit{"FirstWaterLessons", "WaterClubLocation", true},
    // A club in winter, with its tree and the winter panel.
    Visit{"WinterDrawClub", "DrawClubLocation", false, nullptr, nullptr, kWinter},
    Visit{"WinterFirstSportLessons", "SportClubLocation", true, nullptr, nullptr, kWinter},
};

const Visit& Named(std::string_view name) {
  return *std::ranges::find_if(kVisits, [&](const Visit& visit) { return visit.name == name; });
}

const std::map<std::string, Data> kSeasoned{
    {kDiamonds, 5000}, {"SportClub_tutorial", 1}, {"SpotClubLocationTutorial", 1}, {"WaterClubLocationTutorial", 1}};

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::stoi(text) : fallback;
}

PlayOptions OptionsFor(const Visit& visit, int seed) {
  PlayOptions options{
      .scene = visit.scene, .settings = visit.is_fresh ? std::map<std::string, Data>{} : kSeasoned, .seed = seed};
  if (visit.date) options.arguments = {"--date", visit.date};
  return options;
}

// Where she ends up.
const char* SceneOf(const Visit& visit) { return visit.door ? visit.behind_it : visit.scene; }

void GoIn(Player& player, const Visit& visit) {
  if (!visit.door) return;
  player.Tap(player.WaitToSee(visit.door));
  player.Until(visit.behind_it);
}

class ToddlerPlay : public ::testing::TestWithParam<Visit> {
 protected:
  void SetUp() override { GoIn(_player, GetParam()); }

  const int _seed = FromEnvironment("TODDLER_SEED", 1);
  const int _seconds = FromEnvironment("TODDLER_SECONDS", 60);
  const ::testing::ScopedTrace _trace{__FILE__, __LINE__, "TODDLER_SEED=" + std::to_string(_seed)};
  Player _player{OptionsFor(GetParam(), _seed)};
  Toddler _toddler{_player, static_cast<unsigned>(_seed)};
};

TEST_P(ToddlerPlay, BreaksNothing) {
  _toddler.Play(_seconds);
  _toddler.GoToTheMap();
}

// What a few minutes of play seldom store, where it is read, and a value of its kind.
struct SeldomStored {
  const char* visit;
  const char* key;
  Data value;
};

const std::vector<SeldomStored> kSeldomStored{
    {"MainMenu", "QELMainVolume", 0.5f},
    {"MainMenu", "vibroEnabled", 0},
    {"MainMenu", "UID", "0f3c2a91-7d4e-4b6a-9c1e-2a5f8e7d6b40"},
    {"MainMenu", "QualitySettingsLevel", 1},
    {"MainMenu", "MainManifestCacheVersion", 2},
    {"MainMenu", "AppStoreInfoUpdateTime", "639012345678901234"},
    {"MainMenu", "RateMeModule:closed", 1},
    {"MainMenu", "RateMeModule:negative", 1},
    {"SportClubLocation", "SportClubLocationButtonHint", 1},
    {"Bowling", "Bowling_Score", R"({"Scores":[{"Name":"Pippa","Score":120}]})"},
    {"WaterGun", "WaterGun_Score", R"({"Scores":[{"Name":"Pippa","Score":40}]})"},
    {"StackJump", "STACK_JUMP_TUTORIAL", 1},
    {"StackJump", "STACK_JUMP_RECORD", 12},
    {"Snake", "SnakeCount", 20},
    {"DJGame", "DjGame_Score_Track_0", R"({"Scores":[{"OwnerName":"Pippa","Result":120}]})"},
    {"DanceClub_ConnectPair", "ConnectPair_Tutorial", 1},
    {"MixColors", "ColorMixTutorial", 1},
    {"MixColors", "Player", R"({"Scores":[{"OwnerName":"Pippa","Result":80}]})"},
    {"NumbersPainting_SelectPicture", "NumbersPainting_Tutorial", 1},
    {"NumbersPainting_SelectPicture", "ZUM_NumberColoring_Layers_1", "sky\nsun"},
    {"NumbersPainting_SelectPicture", "ZUM_NumberColoring_Image_1", "/9j/4AAQSkZJRgABAQ=="},
    {"NumbersPainting", "NumbersPainting_Tutorial", 1},
    {"NumbersPainting", "NumbersPainting_Booster_Count_Bomb", 2},
    {"NumbersPainting", "ZUM_NumberColoring_IsCompleted_0", 1},
};

TEST_P(ToddlerPlay, OpensWithJunkInAnyStoredValue) {
  // What every run stores is tried in the menu alone.
  const Data common = Player({.scene = "Loading", .data_folder = "common"}).Do("settings")["settings"];
  _toddler.Play(_seconds);
  if (!_player.IsRunning()) _player.Restart();
  Data stored = _player.Do("settings")["settings"];
  for (const SeldomStored& seldom : kSeldomStored) {
    if (seldom.visit == std::string_view(GetParam().name) && !stored.Find(seldom.key))
      stored.Set(seldom.key, seldom.value);
  }
  _player.TolerateErrors();  // it may well complain of what it cannot read
  for (const auto& [key, value] : stored.Members()) {
    if (common.Find(key) && GetParam().name != std::string_view("MainMenu")) continue;
    const std::string text = value.AsText();
    for (const std::string& junk : {std::string("junk"), text.substr(0, text.size() / 2) + "{",
                                    std::string("2147483647"), std::string("-7"), std::string("1e30")}) {
      SCOPED_TRACE(key + "=" + junk);
      PlayOptions options{.scene = GetParam().scene};
      for (const auto& [other, sound] : stored.Members()) options.settings[other] = sound;
      options.settings[key] = junk;
      _player.Restart(options);
      GoIn(_player, GetParam());
      _player.Wait(1);
    }
  }
}

TEST_P(ToddlerPlay, KeepsWhatWasStoredWhenKilled) {
  for (int kills = 0; kills < _seconds / 20; ++kills) {
    _toddler.Play(10);
    if (!_player.IsRunning()) _player.Restart();
    _player.Pause();
    const Data diamonds = _player.Setting(kDiamonds);
    _player.Kill();
    _player.Restart({.scene = GetParam().scene});
    EXPECT_EQ(_player.Setting(kDiamonds), diamonds);
  }
}

INSTANTIATE_TEST_SUITE_P(Every, ToddlerPlay, ::testing::ValuesIn(kVisits),
                         [](const auto& visit) { return visit.param.name; });

// A squarish tablet and a long phone: what lies at the edges of one is not where it lies on the other.
class ToddlerOnAnotherScreen : public ::testing::TestWithParam<std::tuple<Visit, const char*>> {};

TEST_P(ToddlerOnAnotherScreen, BreaksNothing) {
  const auto& [visit, size] = GetParam();
  const int seed = FromEnvironment("TODDLER_SEED", 1);
  SCOPED_TRACE("TODDLER_SEED=" + std::to_string(seed));
  PlayOptions options = OptionsFor(visit, seed);
  options.arguments.insert(options.arguments.end(), {"--size", size});
  Player player(options);
  GoIn(player, visit);
  Toddler toddler(player, static_cast<unsigned>(seed));
  toddler.Play(FromEnvironment("TODDLER_SECONDS", 60));
  toddler.GoToTheMap();
}

INSTANTIATE_TEST_SUITE_P(Every, ToddlerOnAnotherScreen,
                         ::testing::Combine(::testing::ValuesIn(kVisits), ::testing::Values("1024x768", "1600x720")),
                         [](const auto& each) {
                           return std::string(std::get<0>(each.param).name) + "_" + std::get<1>(each.param);
                         });

TEST(Toddler, IsLetLooseInEverySceneOfTheGame) {
  for (const Scenes scene : engine::ValuesOf<Scenes>()) {
    const std::string name = engine::NameOf(scene);
    if (!engine::World::HasScene(name)) continue;
    EXPECT_TRUE(std::ranges::any_of(kVisits, [&](const Visit& visit) { return SceneOf(visit) == name; })) << name;
  }
}

TEST(Toddler, AimsAtWhatReactsWithEveryKindOfTouch) {
  Player player(OptionsFor(Named("SportClubLocation"), 1));
  Toddler toddler(player, 1);
  toddler.Play(120);
  const Toddler::Deeds& done = toddler.Done();
  for (const int deeds : {done.taps, done.drags, done.carries, done.hands, done.back_keys, done.naps}) {
    EXPECT_GT(deeds, 0);
  }
  EXPECT_GT(done.aimed, done.touches * 3 / 4);
  toddler.GoToTheMap();
}

// Of a store: the dolls that she has made, those she has bought, and whatever else she paid for.
std::set<std::string> Belongings(const Data& stored) {
  std::set<std::string> belongings;
  for (const auto& [key, value] : stored.Members()) {
    if (key.starts_with("CharacterAvailability_") || key.starts_with("Content Item - ")) belongings.insert(key);
    if (!key.starts_with("LocationCharactersSkins_") || !value.IsText()) continue;
    try {
      const Data dolls = Data::FromJson(value.Text());
      for (const Data& doll : dolls["CharactersSkins"].Items()) {
        belongings.insert(fmt::format("{} {}", key, doll["_id"].AsText()));
      }
    } catch (const engine::DataError&) {
      belongings.insert(key + " unreadable");
    }
  }
  return belongings;
}

void ExpectKept(const Data& before, const Data& after, std::string_view when) {
  std::vector<std::string> lost;
  std::ranges::set_difference(Belongings(before), Belongings(after), std::back_inserter(lost));
  EXPECT_THAT(lost, testing::IsEmpty()) << when;
}

// With where she begins.
class KilledAtRandom : public ::testing::TestWithParam<Visit> {};

TEST_P(KilledAtRandom, StartsAgainWithAllThatWasStored) {
  const int seed = FromEnvironment("TODDLER_SEED", 1), kills = FromEnvironment("TODDLER_KILLS", 8);
  Player player(OptionsFor(GetParam(), seed));
  Toddler toddler(player, seed);
  std::mt19937& chance = toddler.Chance();
  for (int kill = 1; kill <= kills; ++kill) {
    SCOPED_TRACE(fmt::format("TODDLER_SEED={} at kill {}", seed, kill));
    toddler.Play(1 + chance() % 15);
    if (!player.IsRunning()) player.Restart();
    // She may be holding a doll in the air, or the game may be between two scenes.
    if (chance() % 2) player.Press(engine::Vec2(chance() % 1280, chance() % 720));
    const Data before = player.StoredOnDisk();
    const auto moment = std::chrono::steady_clock::now() + std::chrono::microseconds(chance() % 40'000);
    player.KillWhilePlaying(1 + chance() % 4, [&] { return std::chrono::steady_clock::now() >= moment; });
    const Data stored = player.StoredOnDisk();
    ExpectKept(before, stored, "on the disk");

    const bool from_the_start = chance() % 2;
    player.Restart({.scene = from_the_start ? "" : GetParam().scene});
    if (from_the_start) player.Until("MainMenu");
    EXPECT_FALSE(std::ranges::any_of(player.Events(), [](const SeenEvent& event) {
      return event.kind == "log" && event.name.find("damaged") != std::string::npos;
    }));
    const Data seen = player.Do("settings")["settings"];
    ExpectKept(stored, seen, "in the game");
    EXPECT_EQ(seen[kDiamonds], stored[kDiamonds]);
  }
  toddler.GoToTheMap();
}

INSTANTIATE_TEST_SUITE_P(Wherever, KilledAtRandom,
                         ::testing::Values(Named("SportClubLocation"), Named("WaterClubLocation"),
                                           Named("FirstSportLessons")),
                         [](const auto& visit) { return visit.param.name; });

}  // namespace
