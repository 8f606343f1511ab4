// From the first picture to the town map, as a child goes.
#include "support/player.h"

namespace {

const PlayOptions kBackOnTheMap{.scene = "Map", .settings = {{"MapTutorial", 1}}};

void OpenSettings(Player& player) {
  player.Tap("Menu/Gear");
  player.Wait(0.5);
}

class MainRoad : public testing::TestWithParam<std::string> {};

TEST_P(MainRoad, LeadsThroughLoadingAndTheMenuToTheMap) {
  Player player({.arguments = {"--language", GetParam()}});
  player.Until("Loading");
  const float empty_bar = player.PointOf("Fill/Star").x;
  player.Wait(2);
  EXPECT_GT(player.PointOf("Fill/Star").x, empty_bar);

  player.Until("MainMenu");
  player.WaitForEvent("sound", "Main Menu Tune");
  player.WaitForEvent("animation", "welcome_1");
  player.ForgetEvents();
  player.WaitForEvent("animation", "welcome_1");  // she waves again

  OpenSettings(player);
  player.Tap("Toggles/Vibro");
  EXPECT_EQ(player.Setting("vibroEnabled"), 0);
  player.Tap("Panel/Close");
  player.WaitUntilGone("Settings/Panel");

  player.Tap("Menu/Play");
  player.Until("Map");
  player.WaitForEvent("sound", "zumclub_1");
  EXPECT_EQ(player.Setting("FirstOpenMap_Tutorial"), 1);

  player.WaitToSee("Finger");
  player.Tap("Clubs/Water");  // the finger allows only the sport club
  player.Tap("Clubs/Sport");
  EXPECT_FALSE(player.Happened("sound", "zumclub_5"));
  EXPECT_TRUE(player.Happened("sound", "zumclub_2"));
  EXPECT_EQ(player.Setting("MapTutorial"), 1);
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, MainRoad, testing::Values("English", "Russian"));

TEST(MainMenu, MutedSoundIsRemembered) {
  Player player({.scene = "MainMenu"});
  OpenSettings(player);
  EXPECT_FALSE(player.Sees("Sounds/Muted"));
  player.Tap("Toggles/Sounds");
  player.Restart({.scene = "MainMenu"});
  OpenSettings(player);
  EXPECT_TRUE(player.Sees("Sounds/Muted"));
}

TEST(MainMenu, TheLanguageSwitchesAtOnceAndIsRemembered) {
  Player player({.scene = "MainMenu"});
  OpenSettings(player);
  player.Tap("LangButton");
  player.Wait(0.5);
  player.Tap("Russian");
  EXPECT_EQ(player.Find("Languages/Caption").text, "Язык: Русский");
  player.Restart({.scene = "MainMenu"});
  OpenSettings(player);
  EXPECT_EQ(player.Find("Languages/Caption").text, "Язык: Русский");
}

TEST(TownMap, OnlyTheFirstOpenClubThatIsTappedCounts) {
  Player player(kBackOnTheMap);
  for (const char* club : {"Clubs/Dance", "Clubs/Art", "Clubs/Water", "Clubs/Sport"}) player.Tap(club);
  EXPECT_TRUE(player.Happened("sound", "zumclub_5"));
  for (const char* line : {"zumclub_2", "zumclub_3", "zumclub_4"}) EXPECT_FALSE(player.Happened("sound", line)) << line;
  EXPECT_EQ(player.Scene(), "Map");
  player.WaitFor("the map to be left", [&] { return player.Scene() != "Map"; });
}

TEST(TownMap, TheHomeButtonAndTheBackKeyLeadToTheMenu) {
  Player player(kBackOnTheMap);
  player.Tap("Map/Home");
  player.Tap("Map/Home");
  player.Until("MainMenu");
  player.Tap("Menu/Play");
  player.Until("Map");
  player.PressKey("Escape");
  player.Until("MainMenu");
}

}  // namespace
