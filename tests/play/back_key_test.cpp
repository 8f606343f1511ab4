// The back key and what lies open: one press closes the topmost thing that can be closed, and what cannot be closed
// keeps the key, and the fingers, from what lies behind it.
#include "cook/bundles.h"
#include "engine/content/catalog.h"
#include "support/club_visitor.h"
#include "support/test_folder.h"
#include "support/web_server.h"

namespace {

void PressBack(Player& player) {
  player.PressKey("Escape");
  player.Wait(1);
}

TEST(BackKey, ClosesTheSettingsBeforeAskingToQuit) {
  Player player({.scene = "MainMenu"});
  player.Wait(1);
  player.Tap("Menu/Gear");
  player.WaitToSee("Settings/Panel");
  PressBack(player);
  EXPECT_FALSE(player.Sees("Settings/Panel"));
  EXPECT_FALSE(player.Sees("WarningPanel"));
  PressBack(player);
  EXPECT_TRUE(player.Sees("WarningPanel/Panel/Answers/Cancel"));
  PressBack(player);
  EXPECT_FALSE(player.Sees("WarningPanel"));
  EXPECT_EQ(player.Scene(), "MainMenu");
}

// An advert, here one that the testers' menu asks for, is left by the back key as by its close button, without the
// reward; the menu under it stays.
TEST(BackKey, ClosesTheAdvertAndNothingUnderIt) {
  Player player({.scene = "MainMenu", .arguments = {"--ads", "all"}});
  player.Wait(1);
  player.OpenTestersMenu();
  player.Drag({900, 560}, {900, 100});
  player.Wait(1);
  player.Tap("RewardedScope/Rewarded");
  player.WaitToSee("RewardedCard/Close");
  PressBack(player);
  EXPECT_FALSE(player.Sees("RewardedCard"));
  EXPECT_TRUE(player.Sees("HiddenWindow"));
  EXPECT_EQ(player.Find("RewardedScope/Status").text, "Reward failed");
}

// The rating is closed by the back key as by its close button.
TEST(BackKey, ClosesTheRating) {
  Player player({.scene = "RateMeScene"});
  player.WaitForEvent("sound", "qel_rateme_dialogue");
  player.PressKey("Escape");
  player.Until("Loading", 5);
  EXPECT_EQ(player.Setting("RateMeModule:closed"), 1);
}

// The film is left by the back key as by its skip button, while it plays and at its end.
TEST(BackKey, SkipsTheFilm) {
  Player player({.scene = "MainMenu"});
  for (const bool at_the_end : {false, true}) {
    player.Wait(1);
    player.Tap("PlayVideoButton");
    player.Until("VideoPlayer");
    player.WaitForEvent("sound", "Film");
    // At the end its button leaves the top right corner for the middle.
    if (at_the_end)
      player.WaitFor("the end screen", [&] { return player.PointOf("Skip").x < player.ScreenSize().x * 0.75f; });
    player.PressKey("Escape");
    player.Until("MainMenu", 5);
    player.ForgetEvents();
  }
}

// A language whose bundle the server no longer has asks for an update, over the settings. That panel cannot be
// closed, and the back key neither closes the settings behind it nor asks to quit.
TEST(BackKey, StaysWithThePanelThatAsksForAnUpdate) {
  WebServer server;
  cook::WriteBundles(TestFolder() / "site/AndroidBundles");
  server.ServeFolder("/", TestFolder() / "site");
  server.Refuse("/AndroidBundles/russian.locale", 404);
  const engine::ContentEntry settings("asset", "ProjectSettings",
                                      engine::Data::FromYaml(R"(QELSettingsData: {
      locale_text_format: JsonSingleRoot, asset_bundle_storage_enabled: true, global_bundle_storage_path: ")" +
                                                             server.Url("/") + "\"}"));
  engine::Catalog::WriteIndex(TestFolder(), {&settings, 1});
  Player player({.scene = "MainMenu", .arguments = {"--content", TestFolder(), "--platform", "android"}});
  player.Wait(2);
  player.Tap("Menu/Gear");
  player.Wait(1);
  player.Tap("LangButton");
  player.Wait(0.5);
  player.Tap("Russian");
  player.WaitToSee("WarningPanel/Panel/Title");
  PressBack(player);
  EXPECT_EQ(player.FindAll("WarningPanel").size(), 1u);
  EXPECT_TRUE(player.Sees("WarningPanel/Panel/Title"));
  EXPECT_TRUE(player.Sees("Settings/Panel"));
  EXPECT_EQ(player.Scene(), "MainMenu");
}

// A button over a place in a club is pressed, and the place is not tapped with it.
TEST(ClubFingers, AButtonOverTheBinLeavesItShut) {
  ClubVisitor child({.scene = "SportClubLocation", .settings = PastTheSportLessons()});
  child.LookAt("Gym/Bin");
  const SeenNode button = child.Find("ShowHide");
  for (int swipe = 0; swipe < 4; ++swipe) {
    const float away = child.Find("Gym/Bin").screen.x - button.screen.x;
    if (std::abs(away) < 10) break;
    child.Drag({700, 150}, {700 - away, 150}, 1);
    child.Wait(1.5);
  }
  const SeenNode bin = child.Find("Gym/Bin");
  ASSERT_NEAR(bin.screen.x, button.screen.x, 10);
  const std::string lid = "@" + std::to_string(bin["cup"].Int());
  const float shut = child.Find(lid).world.y;
  // The button's upper edge, over the bin's foot, and then the bin above the button, on any shape of screen.
  ASSERT_TRUE(button.bounds && bin.bounds);
  child.Tap({button.screen.x, button.bounds->min.y + 4});
  child.Wait(1);
  EXPECT_NEAR(child.Find(lid).world.y, shut, 0.01f);
  child.Tap({bin.screen.x, (bin.bounds->min.y + button.bounds->min.y) / 2});
  child.Wait(1);
  EXPECT_GT(child.Find(lid).world.y, shut + 0.1f);
}

// A return visit to the sport club, with the doll maker opened from the strip.
class BackKeyInTheDollMaker : public testing::Test {
 protected:
  BackKeyInTheDollMaker() {
    child.Tap("ShowHide");
    child.Wait(1.2);
    child.Tap("Strip/Create");
  }
  ClubVisitor child{{.scene = "SportClubLocation", .settings = PastTheSportLessons()}};
};

// The question whether to delete a doll answers no to the back key, and the club stays.
TEST_F(BackKeyInTheDollMaker, SparesTheDollThatWasToBeDeleted) {
  child.Wait(1.2);
  child.Tap("Creation/Complete");
  child.Wait(1.2);
  child.Tap("AvatarContainer");
  child.Wait(0.3);
  child.Tap("Remove");
  child.WaitToSee("Question/Box/Answers/No");
  PressBack(child);
  EXPECT_EQ(child.Scene(), "SportClubLocation");
  EXPECT_EQ(child.Find("Question/Veil")["color"].Items().at(3).Number(), 0);  // no longer dimmed
  EXPECT_EQ(child.FindAll("AvatarContainer").size(), 1u);
  // And it can be asked again.
  child.Tap("AvatarContainer");
  child.Wait(0.3);
  child.Tap("Remove");
  child.WaitToSee("Question/Box/Answers/No");
}

// The doll being made is finished by the back key, as by the complete button, and not lost with the club.
TEST_F(BackKeyInTheDollMaker, FinishesTheDollBeingMade) {
  child.WaitToSee("Creation/Complete");
  PressBack(child);
  EXPECT_EQ(child.Scene(), "SportClubLocation");
  EXPECT_FALSE(child.Sees("Creation/Complete"));
  EXPECT_EQ(child.FindAll("AvatarContainer").size(), 1u);
  EXPECT_FALSE(child.Setting("LocationCharactersSkins_SPORT_CLUB").IsNull());
  PressBack(child);
  child.Until("Map");
}

// With the testers' overlay on and an error in its log, in the sport club, the bin in view.
class TestersLogInTheClub : public testing::Test {
 protected:
  TestersLogInTheClub() {
    child.Wait(1);
    child.OpenTestersMenu();
    child.Tap("Test Helper");
    child.ExpectError("GetMarketURL( app_alias ) is empty");
    child.Tap("Rate app");
    child.Tap("Close");
    child.Until("MainMenu");
    child.Wait(1.5);
    child.Tap("Menu/Play");
    child.Until("Map");
    child.Wait(1);
    child.Tap("Clubs/Sport");
    child.Until("SportClubLocation");
    child.Wait(2);
    child.LookAt("Gym/Bin");
    child.Wait(1);
  }

  ClubVisitor child{{.scene = "MainMenu", .settings = PastTheSportLessons(), .arguments = {"--platform", "ios"}}};
};

// The log covers the club, and the club feels none of the fingers on it: the bin under it does not open, and a
// swipe scrolls the log and not the club.
TEST_F(TestersLogInTheClub, TheClubFeelsNoFingerWhileTheLogIsOpen) {
  const SeenNode bin = child.Find("Gym/Bin");
  const std::string lid = "@" + std::to_string(bin["cup"].Int());
  const float lid_y = child.Find(lid).world.y;
  const float camera_x = child.Find("Club/Camera").world.x;
  child.Tap("Errors/Count");
  child.Wait(1);
  ASSERT_TRUE(child.Sees("TestHelper/Log"));
  child.Drag({1000, bin.screen.y}, {200, bin.screen.y});
  child.Wait(1);
  EXPECT_NEAR(child.Find("Club/Camera").world.x, camera_x, 0.01f);
  child.ForgetEvents();
  child.Tap(bin.screen);
  child.Wait(1);
  EXPECT_FALSE(child.Sees("TestHelper/Log"));
  EXPECT_NEAR(child.Find(lid).world.y, lid_y, 0.01f);
  // Closed, it leaves the club to the fingers again.
  child.Tap(bin.screen);
  child.Wait(1);
  EXPECT_GT(child.Find(lid).world.y, lid_y + 0.1f);
}

}  // namespace
