// Whatever a toddler does, the game logs no error, keeps what she earned and lets her get back to the map.
// TODDLER_SEED and TODDLER_SECONDS choose another or a longer run.
#include "support/toddler.h"

#include <cstdlib>

namespace {

constexpr char kDiamonds[] = "ResourceCount-Diamonds";
constexpr std::array kScenes{
    "MainMenu", "Map",       "SportClubLocation", "WaterClubLocation", "FittingScene", "Bowling",    "Tennis",
    "Soccer",   "Hoops",     "StackJump",         "Gymnastics",        "WaterGun",     "Volleyball", "IceCreamCreation",
    "Snake",    "WaterSlide"};

const std::map<std::string, engine::Data> kSeasoned{
    {kDiamonds, 5000}, {"SportClub_tutorial", 1}, {"SpotClubLocationTutorial", 1}, {"WaterClubLocationTutorial", 1}};

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::stoi(text) : fallback;
}

class ToddlerPlay : public ::testing::TestWithParam<const char*> {
 protected:
  const int _seed = FromEnvironment("TODDLER_SEED", 1);
  const int _seconds = FromEnvironment("TODDLER_SECONDS", 60);
  const ::testing::ScopedTrace _trace{__FILE__, __LINE__, "TODDLER_SEED=" + std::to_string(_seed)};
  Player _player{{.scene = GetParam(), .settings = kSeasoned, .seed = _seed}};
  Toddler _toddler{_player, static_cast<unsigned>(_seed)};
};

TEST_P(ToddlerPlay, BreaksNothing) {
  _toddler.Play(_seconds);
  _toddler.GoToTheMap();
}

TEST_P(ToddlerPlay, OpensWithJunkInAnyStoredValue) {
  // What every run stores is tried in the menu alone.
  const engine::Data common = Player({.scene = "Loading", .data_folder = "common"}).Do("settings")["settings"];
  _toddler.Play(_seconds);
  if (!_player.IsRunning()) _player.Restart();
  const engine::Data stored = _player.Do("settings")["settings"];
  _player.TolerateErrors();  // it may well complain of what it cannot read
  for (const auto& [key, value] : stored.Members()) {
    if (common.Find(key) && GetParam() != kScenes[0]) continue;
    const std::string text = value.AsText();
    for (const std::string& junk :
         {std::string("junk"), text.substr(0, text.size() / 2) + "{", std::string("2147483647"), std::string("-7")}) {
      SCOPED_TRACE(key + "=" + junk);
      PlayOptions options{.scene = GetParam()};
      for (const auto& [other, sound] : stored.Members()) options.settings[other] = sound;
      options.settings[key] = junk;
      _player.Restart(options);
      _player.Wait(1);
    }
  }
}

TEST_P(ToddlerPlay, KeepsWhatWasStoredWhenKilled) {
  for (int kills = 0; kills < _seconds / 20; ++kills) {
    _toddler.Play(10);
    if (!_player.IsRunning()) _player.Restart();
    _player.Pause();
    const engine::Data diamonds = _player.Setting(kDiamonds);
    _player.Kill();
    _player.Restart({.scene = GetParam()});
    EXPECT_EQ(_player.Setting(kDiamonds), diamonds);
  }
}

INSTANTIATE_TEST_SUITE_P(Every, ToddlerPlay, ::testing::ValuesIn(kScenes),
                         [](const auto& scene) { return scene.param; });

}  // namespace
