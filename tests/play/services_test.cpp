/*
 * Drives the game as a player would, by taps, typing, drags and keys, to check the ads, the film,
 * the testers' menu, the settings links, the rating and the bundle download. Each test starts its
 * own run with chosen settings and arguments, then reads back nodes, stored settings and recorded
 * events such as sounds and links. The helpers pair a tap or a scene change with a pause, so that
 * the next step meets a settled screen. Inside a test the order counts, because later steps rely
 * on what earlier ones switched, scrolled or closed.
 */
#include "cook/bundles.h"
#include "engine/content/catalog.h"
#include "engine/formats/files.h"
#include "support/club_visitor.h"
#include "support/test_folder.h"
#include "support/web_server.h"

namespace {

using engine::Data;
using testing::HasSubstr;

// Until returns once the scene is reached; the extra 1.5 seconds keep the next tap or check from
// landing in the middle of its entrance.
void Arrive(Player& player, const std::string& scene) {
  player.Until(scene);
  player.Wait(1.5);
}

// For taps whose result shows in the same scene. Where a tap leads to another scene, the tests use
// Tap followed by Arrive or Until.
void TapAndWait(Player& player, const Spot& spot) {
  player.Tap(spot);
  player.Wait(1);
}

// Opens the error log and closes it with the back key.
void CloseTheLogByTheBackKey(Player& player) {
  TapAndWait(player, "Errors/Count");
  player.PressKey("Escape");
  player.Wait(1);
  // Only the log is checked here. What must stay untouched beneath it differs by scene, so the
  // callers check that after the call.
  EXPECT_FALSE(player.Sees("TestHelper/Log"));
}

TEST(PlayServices, ASceneChangeWaitsForTheInterstitial) {
  Player player({.scene = "MainMenu", .arguments = {"--ads", "all"}});
  // Interstitials keep an interval between them, so Play is tapped only after 40 seconds, when a
  // card is due.
  player.Wait(40);
  player.Tap("Menu/Play");
  player.WaitToSee("AdCard");
  // Two more seconds with the card up show that the scene is held back and not merely slow: once
  // the card is closed, the map has to come within the same 2 seconds.
  player.Wait(2);
  EXPECT_EQ(player.Scene(), "MainMenu");
  player.Tap("InterstitialCard/Close");
  player.Until("Map", 2);
  EXPECT_GT(player.WaitToSee("BannerAd/Picture").screen.x, player.ScreenSize().x * 0.7f) << "at the right";
}

TEST(PlayServices, TheFilmPlaysToItsEndAgainAndIsSkipped) {
  Player player({.scene = "MainMenu"});
  player.Wait(1);
  player.Tap("PlayVideoButton");
  Arrive(player, "VideoPlayer");
  EXPECT_TRUE(player.Happened("sound", "Film"));
  // The end screen is recognised by where Skip stands: its centre moves left of three quarters of
  // the width, which is 960 on a screen 1280 wide.
  player.WaitFor("the end screen", [&] { return player.PointOf("Skip").x < player.ScreenSize().x * 0.75f; });
  // Drops the sound of the first showing, so that only a second start of the film can satisfy the
  // wait after Restart.
  player.ForgetEvents();
  player.Tap("Restart");
  player.WaitForEvent("sound", "Film", 2);
  player.Wait(1);
  player.Tap("Skip");
  player.Until("MainMenu", 2);
}

TEST(PlayServices, TheTestersMenuOpensOnlyBehindItsCodeAndItsPagesWork) {
  Player player({.scene = "MainMenu", .settings = {{"Anything", 1}}, .arguments = {"--ads", "all"}});
  player.Wait(1);
  // Five taps and nine idle seconds come first, so the gate has to open properly from whatever
  // state they leave behind.
  for (int tap = 0; tap < 5; ++tap) player.Tap("HiddenInformation");
  player.Wait(9);
  player.OpenTestersGate();
  player.Type("1234");
  TapAndWait(player, "Enter");
  // A wrong code must leave the window shut and the gate still up, since the next step taps the
  // gate's Cancel.
  EXPECT_FALSE(player.Sees("HiddenWindow"));
  player.Tap("Cancel");
  Arrive(player, "MainMenu");

  player.OpenTestersMenu();
  EXPECT_THAT(player.Find("Information").text, HasSubstr("Notifications: 1 "));
  TapAndWait(player, "Rate app");
  EXPECT_THAT(player.EventNames("link"), testing::ElementsAre(HasSubstr("market://details?id=org.clubtown.game")));
  TapAndWait(player, "Clear data");
  // The run began with Anything stored as 1, so null here shows that the clearing reached the
  // settings.
  EXPECT_TRUE(player.Setting("Anything").IsNull());

  // Scrolls the menu up by 460 pixels to bring the ad sections within reach. The opposite drag
  // further down undoes it, so that Test Helper can be tapped.
  player.Drag({900, 560}, {900, 100});
  player.Wait(1);
  TapAndWait(player, "RewardedScope/Rewarded");
  TapAndWait(player, "RewardedCard/Close");
  // The card was closed about a second after it opened, and that must not earn the reward.
  EXPECT_EQ(player.Find("RewardedScope/Status").text, "Reward failed");
  TapAndWait(player, "BannerScope/Banner");
  TapAndWait(player, "Ad Left");
  EXPECT_LT(player.Find("BannerAd/Picture").screen.x, 300);
  player.Drag({900, 100}, {900, 560});
  player.Wait(1);

  TapAndWait(player, "Test Helper");
  player.Tap("Close");
  Arrive(player, "MainMenu");
  player.Wait(1.2);
  std::string readouts;
  // The texts are joined into one string, so the check doesn't depend on which plate holds which
  // readout or on their order.
  for (const SeenNode& text : player.FindAll("DebugOverlay/Plate/Text")) readouts += text.text + '\n';
  EXPECT_THAT(readouts, testing::AllOf(HasSubstr(" FPS"), HasSubstr("Total Used Memory: ")));
  // The banner was switched on inside the testers' menu and must not follow the player out to the
  // main menu.
  EXPECT_FALSE(player.Sees("BannerAd/Picture"));
  player.Drag("Details/Scale/Track/Handle", {600, 380});
  EXPECT_EQ(player.Find("ScaleText").text, "<b>Scale x3</b>");
  player.Tap("Menu/Play");
  player.Until("Map", 2);  // the interval between interstitials is back
}

TEST(PlayServices, TheWinterEventChosenByTestersPutsASnowmanOnTheMapAndAWinterTuneInTheClubs) {
  Player player({.scene = "MainMenu", .settings = {{"MapTutorial", 1}}});
  player.Wait(1);
  player.OpenTestersMenu();
  // The run's clock starts on the first of June, outside the winter months, so the snowman, the
  // fir and the tune can come only from this switch. It has to be set before the map is entered.
  player.Tap("Toggle:path=/WinterEvent");
  player.Tap("Close");
  Arrive(player, "MainMenu");
  player.Tap("Menu/Play");
  Arrive(player, "Map");
  EXPECT_TRUE(player.Sees("Winter/Snowman"));
  EXPECT_TRUE(player.Sees("Winter/Fir"));
  player.Tap("Clubs/Sport");
  player.Until("SportClubLocation");
  player.WaitForEvent("sound", "Winter Club Tune");
}

// Reads the toggle's own state and not its picture, so the answer doesn't wait for any animation.
bool IsOn(Player& player, const std::string& toggle) { return player.Find("Toggle:path=/" + toggle)["_on"].Bool(); }

TEST(PlayServices, EachSwitchOfTheTestersMenuHoldsAndDoesWhatItSays) {
  Player player({.scene = "MainMenu", .arguments = {"--ads", "all"}});
  player.Wait(1);
  player.OpenTestersMenu();
  for (const char* toggle : {"Unlock progress", "Enable Music", "WinterEvent", "Debug QEL", "Debug Ads"}) {
    // Comparing with the state before the tap keeps the loop free of assumptions about defaults.
    // Each switch is left flipped, and the checks after the menu is reopened rely on that.
    const bool was = IsOn(player, toggle);
    player.Tap("Toggle:path=/" + std::string(toggle));
    EXPECT_NE(IsOn(player, toggle), was) << toggle;
  }
  const engine::Vec2 screen = player.ScreenSize();
  // Fractions of the screen, so the limits hold at any size: at 1280 by 720 they are 896 across,
  // 597.6 for the bottom and 100.8 for the top.
  const float right = screen.x * 0.7f, low = screen.y * 0.83f, high = screen.y * 0.14f;
  player.Drag({right, screen.y * 0.78f}, {right, high});
  player.Wait(1);
  EXPECT_EQ(player.Find("BannerScope/ReadyInfo").text, "Ready");
  TapAndWait(player, "Open Debugger 0");
  EXPECT_THAT(player.Find("AdsDebugger/State").text, HasSubstr("Interstitial: ready"));
  TapAndWait(player, "Close debugger");
  TapAndWait(player, "ValidateAd");
  EXPECT_EQ(player.Find("Validation").text, "Integration is valid");
  TapAndWait(player, "InterstitialScope/Interstitial");
  player.Tap("InterstitialCard/Close");
  player.Wait(1);
  // An interstitial closed after a second still counts as completed, unlike the rewarded card,
  // which fails when closed that soon.
  EXPECT_EQ(player.Find("InterstitialScope/Status").text, "Completed");
  EXPECT_EQ(player.Find("InterstitialNetwork").text, "Last Interstitial: Clubtown(card)");
  TapAndWait(player, "BannerScope/Banner");
  TapAndWait(player, "Ad Right");
  EXPECT_GT(player.Find("BannerAd/Picture").screen.x, right);
  EXPECT_GT(player.Find("BannerAd/Picture").screen.y, low);
  TapAndWait(player, "Ad Bot|Top");  // to the top right, and the menu moves down out of its way
  EXPECT_LT(player.Find("BannerAd/Picture").screen.y, high);
  EXPECT_GT(player.Find("BannerAd/Picture").screen.x, right);
  // With the banner on top the menu keeps the lower 83 percent of the height, so its centre lies
  // at 0.17 + 0.415 = 0.585 of it, or 421.2 on a screen 720 high.
  EXPECT_NEAR(player.Find("HiddenMenu/RectView").screen.y, screen.y * (0.17f + 0.83f / 2), 2);
  TapAndWait(player, "Ad Center");
  EXPECT_NEAR(player.Find("BannerAd/Picture").screen.x, screen.x / 2, 1);
  player.Drag({right, screen.y * 0.28f}, {right, screen.y * 0.97f});  // the menu has made room for the banner above it
  player.Wait(1);
  player.Tap("Close");
  Arrive(player, "MainMenu");

  // The menu is built afresh from what its switches changed; the ads log their steps now.
  EXPECT_TRUE(player.Happened("log", "QEL ADS ► Callback Interstitial Ad Closed"));
  player.OpenTestersMenu();
  // Each switch was flipped once, so these four had started off and the music on. The new states
  // must outlive leaving the menu and building it again.
  for (const char* toggle : {"Unlock progress", "WinterEvent", "Debug QEL", "Debug Ads"}) {
    EXPECT_TRUE(IsOn(player, toggle)) << toggle;
  }
  EXPECT_FALSE(IsOn(player, "Enable Music"));
  // The back key leaves the menu and its gate as Close and Cancel do, and asks nothing of the scene it returns to.
  player.PressKey("Escape");
  Arrive(player, "MainMenu");
  player.OpenTestersGate();
  player.PressKey("Escape");
  Arrive(player, "MainMenu");
  EXPECT_FALSE(player.Sees("WarningPanel"));
  TapAndWait(player, "Menu/Gear");
  // The two music toggles read opposite ways: Enable Music is off in the testers' menu, while this
  // one is on because on means silenced.
  EXPECT_TRUE(player.Find("Toggle:path=Toggles/Music")["_on"].Bool());  // crossed out
}

TEST(PlayServices, TestPushLeavesANotificationForTenSecondsLaterAndQuits) {
  Player player({.scene = "MainMenu"});
  player.Wait(1);
  player.OpenTestersMenu();
  // Taken before the tap, because the tap quits the game and the notification's time is counted
  // from that moment.
  const double pushed_at = player.Time();
  player.Tap("Test Push");
  ASSERT_TRUE(player.HasQuit());
  const Data kept = Data::FromJson(engine::ReadFile(TestFolder() / "player/notifications.json").value());
  // Looks the notification up by its id, so others kept in the same file don't matter. The
  // assertion below must come before the iterator is dereferenced.
  const auto test = std::ranges::find(kept.Items(), Data(10020), [](const Data& one) { return one["id"]; });
  ASSERT_NE(test, kept.Items().end());
  EXPECT_EQ((*test)["title"], "Test Title");
  EXPECT_EQ((*test)["isCustomNotification"], true);
  constexpr double kDriversNoon = 1780315200;  // 2026-06-01T12:00:00 in seconds since 1970
  // The file keeps milliseconds. With the tap 5 seconds into the run, the target is 1780315200 + 5
  // + 10 = 1780315215 seconds, give or take one.
  EXPECT_NEAR((*test)["targetTime"].Number() / 1000, kDriversNoon + pushed_at + 10, 1);
}

TEST(PlayServices, TheTestHelperShowsTheSceneAndTheTimeAndFoldsAway) {
  Player player({.scene = "MainMenu"});
  player.Wait(1);
  player.OpenTestersMenu();
  TapAndWait(player, "Test Helper");
  player.Tap("Close");
  Arrive(player, "MainMenu");
  player.Wait(1);
  // The pattern has to match the whole text, so an extra or missing line fails too. Only the
  // seconds and the clock may vary.
  EXPECT_THAT(
      player.Find("TestHelper/Info").text,
      testing::MatchesRegex("Scene: <b>MainMenu</b> : [0-9]+ sec\nInter count 0\nTime: [0-9]{2}:[0-9]{2} FPS: 60"));
  TapAndWait(player, "Tools/Main");
  EXPECT_FALSE(player.Sees("TestHelper/Info"));
  EXPECT_EQ(player.Find("Tools/Main/Text").text, "60");
  player.Drag("Tools/Main", {600, 600});
  EXPECT_NEAR(player.Find("Tools/Main").screen.x, 600, 2);
}

TEST(PlayServices, TheSettingsPanelLeadsGrownUpsToThePolicyAndTheTerms) {
  const engine::ContentEntry settings("asset", "ProjectSettings", Data::FromYaml(R"(QELSettingsData: {
      first_scene_name: Loading, locale_text_format: JsonSingleRoot,
      android_policy_url: "https://example.org/privacy", android_terms_url: "https://example.org/terms"})"));
  // The index must be written before the player starts, because the --content argument points the
  // game at this folder.
  engine::Catalog::WriteIndex(TestFolder(), {&settings, 1});
  Player player({.scene = "MainMenu", .arguments = {"--content", TestFolder()}});
  player.Wait(1);
  TapAndWait(player, "Menu/Gear");
  // The settings above give addresses for the policy and the terms but none for an update, and no
  // such link may show.
  EXPECT_FALSE(player.Sees("Links/Update"));
  TapAndWait(player, "Links/Policy");
  TapAndWait(player, "Links/Terms");
  EXPECT_THAT(player.EventNames("link"),
              testing::ElementsAre("https://example.org/privacy", "https://example.org/terms"));
}

TEST(PlayServices, TheTestHelperShowsATesterWhatWentWrong) {
  Player player({.scene = "MainMenu", .arguments = {"--platform", "ios"}});
  player.Wait(1);
  player.OpenTestersMenu();
  TapAndWait(player, "Test Helper");
  // The error is announced before the tap that raises it, so that the run takes it as expected.
  player.ExpectError("GetMarketURL( app_alias ) is empty");  // no track id, so no store page to open
  TapAndWait(player, "Rate app");
  EXPECT_EQ(player.Find("Errors/Count/Text").text, "ERRORS: 1");
  TapAndWait(player, "Errors/Count");
  EXPECT_THAT(player.Find("TestHelper/Log/Text").text,
              HasSubstr("-- ConstSettings: GetMarketURL( app_alias ) is empty"));
  TapAndWait(player, {640, 360});
  EXPECT_FALSE(player.Sees("TestHelper/Log"));
  EXPECT_TRUE(player.EventNames("link").empty());

  // The back key closes the log and nothing under it: not the testers' menu, and on the main menu no quit question.
  CloseTheLogByTheBackKey(player);
  EXPECT_TRUE(player.Sees("HiddenWindow"));
  player.Tap("Close");
  Arrive(player, "MainMenu");
  CloseTheLogByTheBackKey(player);
  EXPECT_FALSE(player.Sees("WarningPanel"));
  // With the log closed, the same key reaches the main menu: the first press raises the quit
  // question and the second takes it away without leaving.
  player.PressKey("Escape");
  player.WaitToSee("WarningPanel");
  player.PressKey("Escape");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("WarningPanel"));
  EXPECT_EQ(player.Scene(), "MainMenu");
}

TEST(PlayServices, TheThirdGameLeadsThroughTheRatingBackToTheClub) {
  ClubVisitor child(
      {.scene = "SportClubLocation",
       .settings = PastTheSportLessons({{"LocationOnSceneMastersSkins_SPORT_CLUB", R"({"Masters":["Tess"]})"}})});
  for (int game = 1; game <= 3; ++game) {
    child.Wait(1.5);
    child.Bring("PersonageActivity", "TennisEntry");
    Arrive(child, "Tennis");
    child.Wait(8);
    child.Tap("Home");
    // The first two games lead straight back to the club; the third goes by way of the rating.
    child.Until(game < 3 ? "SportClubLocation" : "RateMeScene");
  }
  child.Wait(1);
  // The point is kept because the panel may be gone after the first tap. The further taps land on
  // the same spot, and the closing must still be stored as 1.
  const engine::Vec2 close = child.PointOf("Panel/Close");
  for (int tap = 0; tap < 3; ++tap) child.Tap(close);
  child.Until("SportClubLocation");
  EXPECT_EQ(child.Setting("RateMeModule:closed"), 1);
}

TEST(PlayServices, TheRatingFadesInSpeaksAndTakesABadStarOnlyWithTheRateButton) {
  Player player({.scene = "RateMeScene"});
  // The fourth colour component is the opacity. It is read afresh on each call: below 0.3 at the
  // start, then 100 / 255, about 0.392, once the fade is over.
  const auto backdrop = [&] { return player.Find("Image:path=RateMe/Dialog")["color"].Items()[3].Number(); };
  EXPECT_LT(backdrop(), 0.3);
  player.Wait(1);
  EXPECT_NEAR(backdrop(), 100.0 / 255, 1e-4);
  EXPECT_EQ(player.Find("Question").text, "Do you like Clubtown?\nTap the stars!");
  EXPECT_TRUE(player.Happened("sound", "qel_rateme_dialogue"));
  EXPECT_FALSE(player.Find("Button:path=Panel/Rate")["interactive"].Bool());
  // No star is chosen yet, so this tap must do nothing; a star then makes the button live.
  player.Tap("Panel/Rate");
  player.Tap("Star2");
  EXPECT_EQ(player.FindAll("Lit").size(), 2u);
  EXPECT_TRUE(player.Find("Button:path=Panel/Rate")["interactive"].Bool());
  // Two stars don't confirm themselves, however long she waits, whereas four stars in the next
  // test need no Rate button.
  player.Wait(1.5);
  EXPECT_EQ(player.Scene(), "RateMeScene");
  player.Tap("Panel/Rate");
  player.Until("Loading");
  EXPECT_EQ(player.Setting("RateMeModule:negative"), 1);
  EXPECT_TRUE(player.Setting("RateMeModule:positive").IsNull());
}

TEST(PlayServices, AGoodRatingConfirmsItselfAndIsTakenOnce) {
  Player player({.scene = "RateMeScene"});
  player.WaitForEvent("sound", "qel_rateme_dialogue");
  player.Tap("Panel/Rate");
  EXPECT_TRUE(player.Setting("RateMeModule:negative").IsNull());
  player.Tap("Star4");
  EXPECT_EQ(player.FindAll("Lit").size(), 4u);
  player.Wait(1);
  // The rating has been taken by now, so closing the panel must not open a second link or change
  // what was stored.
  player.Tap("Panel/Close");
  player.Until("Loading");
  EXPECT_EQ(player.Setting("RateMeModule:positive"), 1);
  EXPECT_EQ(player.EventNames("link").size(), 1u);
}

TEST(PlayServices, BundlesAreDownloadedOnceAndThenWorkOffline) {
  WebServer server;
  cook::WriteBundles(TestFolder() / "site/AndroidBundles");
  server.ServeFolder("/", TestFolder() / "site");
  // The storage path is the local server's address, so the server has to be up before these
  // settings are written.
  const engine::ContentEntry settings("asset", "ProjectSettings",
                                      Data::FromYaml(R"(QELSettingsData: {
      locale_text_format: JsonSingleRoot, asset_bundle_storage_enabled: true, global_bundle_storage_path: ")" +
                                                     server.Url("/") + "\"}"));
  engine::Catalog::WriteIndex(TestFolder(), {&settings, 1});
  // Both runs share these options, so the network is the only thing that differs between them.
  const auto with_network = [](const char* network) {
    return PlayOptions{.scene = "MainMenu",
                       .arguments = {"--content", TestFolder(), "--language", "Russian", "--network", network}};
  };

  Player player(with_network("wifi"));
  EXPECT_TRUE(player.Happened("analytics", "DownloadFromServer"));
  player.Wait(6);
  player.OpenTestersMenu();
  player.Tap("Update bundles");
  Arrive(player, "MainMenu");
  // The manifest's version stands at 2 after the download at the start and the one asked for from
  // the menu.
  EXPECT_EQ(player.Setting("MainManifestCacheVersion"), 2);
  player.Kill();

  // The second run has no network, so the club sound and the language must come from what the
  // first one left on disk.
  player.Restart(with_network("none"));
  player.Wait(1);
  player.Tap("Menu/Play");
  player.WaitForEvent("sound", "zumclub_1");
  EXPECT_EQ(player.Setting("CurrentLanguage"), 30);
}

}  // namespace
