// From the first picture to the end of the first game, as a child goes.
#include "support/bowler.h"
#include "support/club_visitor.h"
#include "support/finger.h"
#include "support/test_folder.h"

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
  // The bar grows all the while, to the end of the wait, and a tune plays under it.
  float bar = player.PointOf("Fill/Star").x;
  for (int look = 0; look < 6 && player.Scene() == "Loading"; ++look) {
    player.Wait(0.5);
    if (player.Scene() != "Loading") break;
    const float now = player.PointOf("Fill/Star").x;
    EXPECT_GT(now, bar) << "at " << player.Time();
    bar = now;
    EXPECT_TRUE(std::ranges::any_of(player.Sounds(), [](const HeardSound& sound) { return sound.gain > 0; }));
  }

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

// The first picture is the loading scene's, and it waits for every texel that it sends: the square's pieces and the
// bar's lie on pages of their own (about 13 MB in all at this size; 25 MB when they lay on the town's pages and the
// interface's).
TEST(FirstPicture, SendsLittleMoreThanItShows) {
  Player player;
  player.Until("Loading");
  player.Shot(TestFolder() / "loading.png");
  EXPECT_LT(player.Do("stats")["texture_mb"].Float(), 16);
}

constexpr char kDiamonds[] = "ResourceCount-Diamonds", kClub[] = "SportClubLocation";
constexpr char kAvatars[] = "LocationCharactersSkins_SPORT_CLUB", kLessonsDone[] = "SpotClubLocationTutorial";
constexpr int kDollSteps = 5, kPlacementSteps = 6, kLessonSteps = kDollSteps + kPlacementSteps;

int AvatarCards(Player& player) { return static_cast<int>(player.FindAll("AvatarContainer", true).size()); }

// With the number of times that she taps where once would do.
class FirstTenMinutes : public testing::TestWithParam<int> {};

TEST_P(FirstTenMinutes, LeadThroughMakingADollAndBowlingBackToTheClub) {
  const int taps = GetParam();
  Player player;
  player.Until("MainMenu");
  player.Wait(1);
  player.Tap("Menu/Play");
  player.Until("Map");
  FollowTheFinger(player, taps);
  player.Until(kClub);
  EXPECT_TRUE(player.FindAll("DiamondBonus").empty());
  for (int step = 0; step < kLessonSteps; ++step) FollowTheFinger(player, taps);

  player.Until("Bowling");
  EXPECT_EQ(player.Setting("SportClub_tutorial"), 1);
  EXPECT_EQ(player.Setting(kLessonsDone), 1);
  EXPECT_EQ(player.Setting(kDiamonds), 105);  // she wished to bowl
  BowlAGame(player, 0);
  for (const char* button : {"Double/Button", "Leave"}) {
    player.WaitToSee(button);
    player.Wait(6);  // it grows when its turn comes
    const engine::Vec2 point = player.PointOf(button);
    for (int tap = 0; tap < taps; ++tap) player.Tap(point);
  }

  player.Until(kClub);
  EXPECT_EQ(player.Setting(kDiamonds), 165);  // thirty for winning, doubled
  EXPECT_EQ(AvatarCards(player), 3);          // hers, and the two that the club is given
  EXPECT_EQ(player.FindAll("PersonageController").size(), 3u);
  const float entry = player.Find("BowlingEntry").world.x;
  EXPECT_TRUE(std::ranges::any_of(player.FindAll("PersonageController"),
                                  [&](const SeenNode& doll) { return std::abs(doll.world.x - entry) < 1; }));
  EXPECT_TRUE(player.Sees("BowlingEntry"));
  EXPECT_THAT(player.FindAll("DiamondBonus").size(), testing::AllOf(testing::Ge(4u), testing::Le(7u)));
  player.Wait(2);
  EXPECT_FALSE(player.Sees(kFinger));
  player.Tap("Hud/Home");
  player.Until("Map");
}

INSTANTIATE_TEST_SUITE_P(PatientOrNot, FirstTenMinutes, testing::Values(1, 2));

// With the number of steps that she has done.
class KilledInALesson : public testing::TestWithParam<int> {};

TEST_P(KilledInALesson, SheIsLedOnWithOneDoll) {
  const PlayOptions in_club{.scene = kClub};
  Player player(in_club);
  for (int step = 0; step < GetParam(); ++step) FollowTheFinger(player);
  player.Kill();
  player.Restart(in_club);
  const int steps_left = player.Setting(kAvatars).IsNull() ? kLessonSteps : kPlacementSteps;
  for (int step = 0; step < steps_left; ++step) FollowTheFinger(player);
  player.Until("Bowling");
  EXPECT_EQ(player.Setting(kLessonsDone), 1);
  EXPECT_THAT(player.Setting(kAvatars).Text(), testing::Not(testing::HasSubstr(R"("_id":1,)")));
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, KilledInALesson, testing::Range(1, kLessonSteps));

// With the seconds that she has spent in the game: on the versus screen, at its own lesson, or (0) until its panel.
class KilledInHerFirstGame : public testing::TestWithParam<int> {};

TEST_P(KilledInHerFirstGame, SheFindsHerDollAndCanBowlAgain) {
  ClubVisitor child({.scene = kClub});
  for (int step = 0; step < kLessonSteps; ++step) FollowTheFinger(child);
  child.Until("Bowling");
  GetParam() == 0 ? BowlAGame(child, 0) : child.Wait(GetParam());
  child.Kill();
  child.Restart({.scene = kClub});
  child.Wait(2);
  EXPECT_FALSE(child.Sees(kFinger));
  EXPECT_EQ(child.Setting(kDiamonds), GetParam() == 0 ? 135 : 105);
  ASSERT_EQ(child.FindAll("PersonageController").size(), 3u);
  child.Bring(child.Doll(0), "BowlingEntry");
  child.Until("Bowling");
  BowlAGame(child, 0);
}

INSTANTIATE_TEST_SUITE_P(EarlyOrLate, KilledInHerFirstGame, testing::Values(1, 12, 0));

// The film's last card waits for her with a tune under it, and the tune goes with the card.
TEST(Film, ItsLastCardHasATuneUntilItIsLeft) {
  Player player({.scene = "MainMenu"});
  player.Wait(1);
  player.Tap("Menu/Video");
  player.Until("VideoPlayer");
  player.WaitFor("the last card", [&] { return player.Happened("sound", "Waiting Tune"); }, 30);
  player.Wait(2);
  const std::vector<HeardSound> sounds = player.Sounds();
  EXPECT_TRUE(std::ranges::any_of(
      sounds, [](const HeardSound& sound) { return sound.name == "Waiting Tune" && !sound.paused && sound.gain > 0; }));
  player.Tap("Skip");
  player.Until("MainMenu");
  player.Wait(1);
  for (const HeardSound& sound : player.Sounds()) EXPECT_NE(sound.name, "Waiting Tune");
}

TEST(FirstLessons, StrayTouchesLeadNowhere) {
  Player player({.scene = kClub});
  for (int step = 0; step < kLessonSteps - 1; ++step) {
    player.Tap({640, 60});  // the wall: Home, in the corner, is her way out and leaves the lesson for the next visit
    player.Drag({300, 150}, {1000, 150}, 0.2);
    if (player.Sees("PersonageController")) player.Drag("PersonageController", {640, 715}, 0.3);
    if (step == kLessonSteps - 2) player.WaitToSee("BowlingEntry/Outline");
    FollowTheFinger(player);
    EXPECT_FALSE(player.Sees("BowlingEntry/Outline"));
  }
  player.Until("Bowling");
  EXPECT_EQ(player.Setting(kLessonsDone), 1);
}

// The lesson's ball alone can be handed to her, even once the rack has made room for it; and she keeps it on the way
// to the lane and on it, however it is pulled at, until the finger's button starts her game.
TEST(FirstLessons, SheBowlsWithTheLessonsBallHoweverTheRackIsPlayedWith) {
  ClubVisitor child({.scene = kClub});
  for (int step = 0; step < kDollSteps + 1; ++step) FollowTheFinger(child);
  child.Wait(2);                                  // the view settles
  child.Drag("Balls/Ball0", "Balls/Ball3", 0.5);  // the others roll along
  child.Wait(1);
  child.Drag("Balls/Ball3", child.Doll(0), 0.5);
  child.Wait(1);
  EXPECT_THAT(child.Find("Ball3").path, testing::Not(testing::HasSubstr("Hand")));
  for (int step = 0; step < 8 && child.Scene() != "Bowling"; ++step) {
    for (const SeenNode& ball : child.FindAll("BowlingBallActivity")) {
      if (ball.path.find("Hand") != std::string::npos) child.Drag(ball, {ball.screen.x, 150}, 0.3);
    }
    FollowTheFinger(child);
  }
  child.Until("Bowling");
  EXPECT_EQ(child.Setting(kLessonsDone), 1);
}

// Once she has bowled, her ball rolls back to the rack; left standing in front of it, she is still the one that the
// finger's drag takes to the entry.
TEST(FirstLessons, SheIsLedToTheEntryFromInFrontOfTheRack) {
  Player player({.scene = kClub});
  for (int step = 0; step < kLessonSteps - 2; ++step) FollowTheFinger(player);
  player.WaitToSee("BowlingEntry/Outline");
  player.Wait(1);
  player.Drag("PersonageController", "Balls/Ball0", 0.5);
  player.Wait(1);
  for (int step = 0; step < 2; ++step) FollowTheFinger(player);
  player.Until("Bowling");
  EXPECT_EQ(player.Setting(kLessonsDone), 1);
}

TEST(FirstLessons, CanBeFollowedOnASquarishAndOnALongScreen) {
  for (const char* size : {"1024x768", "1600x720"}) {
    Player player({.scene = kClub, .arguments = {"--size", size}, .data_folder = size});
    for (int step = 0; step < kLessonSteps; ++step) FollowTheFinger(player);
    player.Until("Bowling");
    EXPECT_EQ(player.Setting(kLessonsDone), 1) << size;
  }
}

TEST(FirstLessons, TheWaterClubsOpensTheBalls) {
  const PlayOptions in_water_club{.scene = "WaterClubLocation"};
  Player player(in_water_club);
  for (int step = 0; step < kDollSteps; ++step) FollowTheFinger(player, 2);
  EXPECT_EQ(AvatarCards(player), 1);
  EXPECT_TRUE(player.Sees("Hud/Home"));
  EXPECT_TRUE(player.FindAll("BallController").empty());
  player.Restart(in_water_club);
  EXPECT_FALSE(player.FindAll("BallController").empty());
}

TEST(FirstLessons, ADressDraggedInsteadOfTappedStaysInSight) {
  Player player({.scene = "WaterClubLocation"});
  for (int step = 0; step < 3; ++step) FollowTheFinger(player);
  const engine::Vec2 dress = player.WaitToSee(kFinger).screen;
  player.Drag(dress, dress - engine::Vec2(0, 250), 0.3);
  player.Wait(1);
  EXPECT_EQ(player.PointOf(kFinger), dress);
  for (int step = 3; step < kDollSteps; ++step) FollowTheFinger(player);
  EXPECT_EQ(AvatarCards(player), 1);
}

TEST(FirstLessons, HerCardStaysInSightWhenTheStripIsSwept) {
  Player player({.scene = kClub});
  for (int step = 0; step < kDollSteps; ++step) FollowTheFinger(player);
  for (int sweep = 0; sweep < 4; ++sweep) {
    player.Drag({700, 659}, {1200, 659}, 0.2);
    player.Wait(0.3);
  }
  FollowTheFinger(player);
  EXPECT_EQ(player.FindAll("PersonageController").size(), 1u);
}

TEST(FirstLessons, QuittingWithTheDollInTheClubLeavesItFreeToPlay) {
  Player player({.scene = kClub});
  for (int step = 0; step < 7; ++step) FollowTheFinger(player);
  player.Restart({.scene = kClub});
  player.Wait(2);
  EXPECT_EQ(player.Setting(kLessonsDone), 1);
  EXPECT_EQ(player.FindAll("PersonageController").size(), 1u);  // the club's own two wait for the next visit
  player.Tap("Hud/Home");
  player.Until("Map");
}

TEST(MainMenu, TheTwoDollsInTheMiddleChatInEmojiAsItOpens) {
  Player player({.scene = "MainMenu"});
  const auto says = [&](const char* who) { return player.Sees(fmt::format("Chat/{}/Reaction*", who)); };
  player.Wait(0.5);
  EXPECT_TRUE(says("Greeter"));
  EXPECT_FALSE(says("Cheerer"));
  player.Wait(1.8);
  EXPECT_FALSE(says("Greeter"));
  EXPECT_TRUE(says("Cheerer"));
  player.Wait(6);
  EXPECT_FALSE(says("Greeter") || says("Cheerer"));
}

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

// The first start keeps the device's language as her choice: a later device language does not undo it.
TEST(MainMenu, TheDevicesLanguageCountsOnlyAtTheFirstStart) {
  Player player({.scene = "MainMenu"});
  player.Restart({.scene = "MainMenu", .arguments = {"--language", "Russian"}});
  OpenSettings(player);
  EXPECT_EQ(player.Find("Languages/Caption").text, "Language: English");
  player.Restart({.scene = "MainMenu", .language = "Russian"});
  OpenSettings(player);
  EXPECT_EQ(player.Find("Languages/Caption").text, "Язык: Русский");
}

TEST(TownMap, OnlyTheFirstOpenClubThatIsTappedCounts) {
  Player player(kBackOnTheMap);
  for (const char* club : {"Clubs/Water", "Clubs/Dance", "Clubs/Art", "Clubs/Sport"}) player.Tap(club);
  EXPECT_TRUE(player.Happened("sound", "zumclub_5"));
  for (const char* line : {"zumclub_2", "zumclub_3", "zumclub_4"}) EXPECT_FALSE(player.Happened("sound", line)) << line;
  EXPECT_EQ(player.Scene(), "Map");
  player.Until("WaterClubLocation");
}

// The club she chose opens when its name has been said, and only if she is still on the map by then.
TEST(TownMap, AClubChosenAndLeftAtOnceDoesNotOpenLater) {
  Player player(kBackOnTheMap);
  player.Tap("Clubs/Water");
  player.Tap("Map/Corner/Home");
  player.Until("MainMenu");
  player.Wait(5);
  EXPECT_EQ(player.Scene(), "MainMenu");
}

TEST(TownMap, TheHomeButtonAndTheBackKeyLeadToTheMenu) {
  Player player(kBackOnTheMap);
  player.Tap("Map/Corner/Home");
  player.Tap("Map/Corner/Home");
  player.Until("MainMenu");
  player.Tap("Menu/Play");
  player.Until("Map");
  player.PressKey("Escape");
  player.Until("MainMenu");
}

TEST(TownMap, TheWayHomeStaysClearOfANotchAndClicksAsTheWayBack) {
  PlayOptions options = kBackOnTheMap;
  options.arguments = {"--notch", "150"};
  Player player(options);
  EXPECT_FALSE(player.Sees("Winter/Snowman")) << "no winter event is on";
  const SeenNode home = player.Find("Home");
  EXPECT_GT(home.screen.x - 50, 150);  // the button is 100 wide
  player.Tap(home.screen);
  player.WaitForEvent("sound", "SFX_back_button_click");
  player.Until("MainMenu");
}

}  // namespace
