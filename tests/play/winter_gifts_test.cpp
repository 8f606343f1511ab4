// What the winter panel gives, in December and by touch alone: decorations carried from the panel onto the tree and
// still there after a restart, a gift ball bought with snowflakes, the calendar's days taken on two days and never
// twice, the reception's first lesson in both of its ways, and a winter piece of clothing.
#include <array>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_visitor.h"

namespace {

constexpr char kClub[] = "WaterClubLocation", kSnowflakes[] = "ResourceCount-Snowflake";

// Two red balls and a gold star in hand; the first visit's gift already given.
constexpr char kHeld[] =
    R"({"InventoryData":{"Inventory":{"_keyValues":["ball_red","star_gold"],"_keys":["ball_red","star_gold"],)"
    R"("_values":[2,1]}}})";

PlayOptions Visit(const std::string& date, std::map<std::string, engine::Data> more = {}) {
  more.insert({{"WaterClubLocationTutorial", 1},
               {"Characters_first_time_creatorWaterClubLocation", 1},
               {"FirstPlayWinterEvent", 1},
               {"WinterPanelTutorial", 1},
               {"DailyRewardWinter", 7}});
  return {.scene = kClub, .settings = PastTheSportLessons(std::move(more)), .arguments = {"--date", date}};
}

void OpenTab(Player& child, const std::string& tab) {
  child.Tap("Reception/Tree");
  child.WaitForEvent("sound", "winter_panel_show");
  child.Wait(1.2);
  child.Tap("Tabs/" + tab);
  child.Wait(1);
}

std::string Count(Player& child, const std::string& item) { return child.Find("Grid/" + item + "/Count/Text").text; }

// Whether it is there to be seen, for a node that may be inactive.
bool Shown(Player& child, const std::string& query) {
  const std::vector<SeenNode> found = child.FindAll(query, true);
  return !found.empty() && found.front().active;
}

// A finger from the decoration on the page until what it carries, a little above it, is over a place of the tree.
void Carry(Player& child, const std::string& item, const std::string& place) {
  constexpr float kCarriedAbove = 0.35f;
  child.Press("Grid/" + item);
  child.MoveTo(child.PointOf("Grid/" + item) + engine::Vec2(-40, 20), 0.1);
  child.MoveTo(child.ScreenPoint(child.Find(place).world - engine::Vec3(0, kCarriedAbove, 0)), 0.4);
  child.Wait(0.2);
  child.Lift();
  child.Wait(0.3);
}

// A tap takes the gift ball that is up, and it goes.
void TakeTheGift(Player& child) {
  child.Tap("Gift/Body/Tap");
  child.WaitUntilGone("Gift/Body/Tap", 5);
}

// A gift ball comes up with no finger of the lesson over it, where a tap would only land on the ball; then it is taken.
void TakeTheGiftWithNoFingerOverIt(Player& child, double looked) {
  child.WaitToSee("Gift/Body/Tap");
  child.Wait(looked);
  EXPECT_FALSE(child.Sees("TutorialFinger"));
  TakeTheGift(child);
}

bool Hangs(Player& child, int place, const std::string& item) {
  const std::vector<SeenNode> decor = child.FindAll("Places/Place" + std::to_string(place) + "/Decor", true);
  return !decor.empty() && decor.front().active && decor.front()["picture"].Text().ends_with("tree_" + item);
}

TEST(WinterGifts, ADecorationCarriedOntoItsPlaceHangsThereStillAfterARestart) {
  {
    ClubVisitor child(Visit("2026-12-15T10:00:00", {{"Progress", kHeld}}));
    child.Until(kClub);
    child.Wait(1);
    OpenTab(child, "Decorations");
    EXPECT_EQ(Count(child, "ball_red"), "2");
    EXPECT_EQ(Count(child, "ball_gold"), "0");
    // One that is not held is pale.
    const auto alpha = [&](const std::string& item) {
      return child.Find("Grid/" + item + "/Icon")["color"].Items()[3].Float();
    };
    EXPECT_EQ(alpha("ball_red"), 1);
    EXPECT_LT(alpha("ball_gold"), 0.5f);

    // A ball is no star: it goes back, and nothing is spent.
    Carry(child, "ball_red", "Place5");
    EXPECT_FALSE(Shown(child, "Places/Place5/Decor"));
    EXPECT_EQ(Count(child, "ball_red"), "2");

    child.ForgetEvents();
    Carry(child, "ball_red", "Place0");
    EXPECT_TRUE(Hangs(child, 0, "ball_red"));
    EXPECT_TRUE(child.Happened("sound", "winter_decor_hang"));
    EXPECT_EQ(Count(child, "ball_red"), "1");
    EXPECT_FALSE(Shown(child, "Places/Place1/Decor"));

    // One that is not held cannot be lifted.
    Carry(child, "ball_gold", "Place1");
    EXPECT_FALSE(Shown(child, "Places/Place1/Decor"));
    Carry(child, "star_gold", "Place5");
    EXPECT_TRUE(Hangs(child, 5, "star_gold"));
  }
  ClubVisitor child(Visit("2026-12-15T11:00:00"));
  child.Until(kClub);
  child.Wait(1);
  EXPECT_TRUE(Hangs(child, 0, "ball_red"));
  EXPECT_TRUE(Hangs(child, 5, "star_gold"));
  EXPECT_FALSE(Shown(child, "Places/Place1/Decor"));
  OpenTab(child, "Decorations");
  EXPECT_EQ(Count(child, "ball_red"), "1");
  EXPECT_EQ(Count(child, "star_gold"), "0");
}

// However she swipes a decoration out, quick or slow, it hangs on the place of its kind that she lifts her finger
// over, though the decoration, shown a little above the finger, reaches the ball's place above that one too.
TEST(WinterGifts, ADecorationHangsWhereTheFingerLiftsQuickOrSlow) {
  ClubVisitor child(Visit("2026-12-15T10:00:00", {{"Progress", kHeld}}));
  child.Until(kClub);
  child.Wait(1);
  OpenTab(child, "Decorations");
  const auto place = [&](int index) { return child.ScreenPoint(child.Find("Place" + std::to_string(index)).world); };
  child.Drag("Grid/ball_red", place(0), 0.1);
  child.Wait(0.3);
  EXPECT_TRUE(Hangs(child, 0, "ball_red")) << "a quick swipe";
  child.Press("Grid/star_gold");
  child.MoveTo(place(5), 0.15);
  child.Lift();
  child.Wait(0.3);
  EXPECT_TRUE(Hangs(child, 5, "star_gold")) << "a flick, lifted as it comes";
  child.Drag("Grid/ball_red", place(1), 1.2);
  child.Wait(0.3);
  EXPECT_TRUE(Hangs(child, 1, "ball_red")) << "a slow drag";
  EXPECT_EQ(Count(child, "ball_red"), "0");
}

// The decorations that a stored progress holds, all counted.
int HeldOnDisk(const std::string& progress) {
  const size_t values = progress.find("\"_values\":[");
  if (values == std::string::npos) return 0;
  int sum = 0;
  std::istringstream list(progress.substr(values + 11, progress.find(']', values) - values - 11));
  for (std::string number; std::getline(list, number, ',');) sum += std::stoi(number);
  return sum;
}

TEST(WinterGifts, SnowflakesBuyAGiftBallWhoseDecorationIsKeptBeforeItIsOpened) {
  ClubVisitor child(Visit("2026-12-15T10:00:00", {{"Progress", kHeld}, {kSnowflakes, 10}}));
  child.Until(kClub);
  child.Wait(1);
  OpenTab(child, "Decorations");
  ASSERT_TRUE(child.Sees("Booster/Price"));
  // Nothing hung yet: the page's finger shows the way to the tree, but not over the gift.
  child.Wait(3.5);
  EXPECT_TRUE(Shown(child, "Reception/DecorFinger"));
  child.Tap("WinderDecorBooster");
  child.WaitToSee("Gift/Body/Tap");
  child.Wait(3.5);
  EXPECT_FALSE(Shown(child, "Reception/DecorFinger"));
  EXPECT_EQ(child.Setting(kSnowflakes).Int(), 0);
  // Already the player's, on the disk, though the ball is still shut.
  const std::string stored = child.StoredOnDisk()["Progress"].Text();
  const std::vector<std::string> set0{"ball_red",          "ball_gold",           "star_gold",
                                      "garland_beads_red", "garland_tinsel_gold", "present_red"};
  int held = 0;
  for (const std::string& item : set0) held += std::stoi(Count(child, item));
  EXPECT_EQ(held, 4);
  EXPECT_EQ(HeldOnDisk(stored), 4) << stored;
  EXPECT_TRUE(child.Sees("Booster/Ads"));

  child.Tap("Gift/Body/Tap");
  child.Tap("Gift/Body/Tap");
  child.WaitForEvent("sound", "winter_gift_surprise");
  child.WaitUntilGone("Gift/Body/Tap", 5);
  int after = 0;
  for (const std::string& item : set0) after += std::stoi(Count(child, item));
  EXPECT_EQ(after, 4);
  child.Wait(3.5);
  EXPECT_TRUE(Shown(child, "Reception/DecorFinger")) << "the finger comes back once the gift has gone";
}

// The calendar after the club's lessons: `days` taken so far.
PlayOptions CalendarVisit(const std::string& date) {
  PlayOptions options = Visit(date);
  options.settings.erase("DailyRewardWinter");
  return options;
}

bool CalendarOpens(Player& child) {
  child.Until(kClub);
  child.Wait(1.5);
  return child.Sees("Calendar/Body/Window/Claim");
}

TEST(WinterGifts, TheCalendarGivesADayEveryTwelveHoursAndNeverTwiceForAClockMovedBack) {
  int snowflakes = 0;
  {
    ClubVisitor child(CalendarVisit("2026-12-15T10:00:00"));
    ASSERT_TRUE(CalendarOpens(child));
    EXPECT_TRUE(Shown(child, "Days/Day1/Glow"));
    child.Tap("Calendar/Body/Window/Claim");
    child.Wait(0.5);
    EXPECT_FALSE(child.Sees("Calendar/Body/Window/Claim"));
    snowflakes = child.Setting(kSnowflakes).Int();
    EXPECT_EQ(snowflakes, 10);
    const engine::Data disk = child.StoredOnDisk();
    EXPECT_EQ(disk["DailyRewardWinter"].Int(), 1);
    EXPECT_EQ(disk[kSnowflakes].Int(), 10);
    // Not again in the same run.
    child.Tap("Home");
    child.Until("Map");
  }
  const auto nothing_on = [](std::initializer_list<const char*> dates) {
    for (const char* date : dates) {
      SCOPED_TRACE(date);
      ClubVisitor child(CalendarVisit(date));
      EXPECT_FALSE(CalendarOpens(child));
    }
  };
  nothing_on({"2026-12-15T21:00:00", "2026-12-14T23:00:00"});  // too soon
  {
    ClubVisitor child(CalendarVisit("2026-12-16T09:00:00"));
    ASSERT_TRUE(CalendarOpens(child));
    EXPECT_TRUE(Shown(child, "Days/Day1/Claimed"));
    child.Tap("Calendar/Body/Window/Claim");
    // The second day is a gift of the first set, the player's at once.
    child.WaitToSee("Gift/Body/Tap");
    EXPECT_EQ(child.StoredOnDisk()["DailyRewardWinter"].Int(), 2);
    TakeTheGift(child);
  }
  // Claimed at nine: a clock set back to one and then forward to two gives nothing until nine at night.
  nothing_on({"2026-12-16T01:00:00", "2026-12-16T14:00:00"});
  ClubVisitor child(CalendarVisit("2026-12-16T21:30:00"));
  ASSERT_TRUE(CalendarOpens(child));
  EXPECT_TRUE(Shown(child, "Days/Day3/Glow"));
  child.Tap("Calendar/Body/Window/Claim");
  child.Wait(0.5);
  EXPECT_EQ(child.Setting(kSnowflakes).Int(), snowflakes + 15);
}

// Shut without a claim, the calendar leaves every club of the run alone, and keeps its day for the next start.
TEST(WinterGifts, TheCalendarComesOnceARunAndADayLeftUnclaimedWaitsForTheNextStart) {
  ClubVisitor child(CalendarVisit("2026-12-15T10:00:00"));
  ASSERT_TRUE(CalendarOpens(child));
  child.Tap("Calendar/Body/Window/Close");
  child.Wait(0.5);
  EXPECT_FALSE(child.Sees("Calendar/Body/Window/Claim"));
  for (const auto& [button, club] : {std::pair{"Clubs/Sport", "SportClubLocation"}, {"Clubs/Water", kClub}}) {
    SCOPED_TRACE(club);
    child.Tap("Home");
    child.Until("Map");
    child.Wait(1);
    child.Tap(button);
    child.Until(club);
    child.Wait(1.5);
    EXPECT_FALSE(child.Sees("Calendar/Body/Window/Claim"));
  }
  EXPECT_TRUE(child.StoredOnDisk()["DailyRewardWinter"].IsNull());
  child.Restart({.scene = kClub});
  ASSERT_TRUE(CalendarOpens(child));
  EXPECT_TRUE(Shown(child, "Days/Day1/Glow"));
}

// The back key shuts what the reception has open, one thing a press, before it leaves the club.
TEST(WinterGifts, TheBackKeyShutsTheCalendarThenThePanelAndOnlyThenLeavesTheClub) {
  ClubVisitor child(CalendarVisit("2026-12-15T10:00:00"));
  ASSERT_TRUE(CalendarOpens(child));
  child.PressKey("Escape");
  child.Wait(0.5);
  EXPECT_EQ(child.Scene(), kClub);
  EXPECT_FALSE(child.Sees("Calendar/Body/Window/Claim"));
  EXPECT_TRUE(child.StoredOnDisk()["DailyRewardWinter"].IsNull()) << "shut, not claimed";

  child.Tap("Reception/Tree");
  child.WaitForEvent("sound", "winter_panel_show");
  child.Wait(1);
  child.ForgetEvents();
  child.PressKey("Escape");
  child.WaitForEvent("sound", "winter_panel_hide", 2);
  child.Wait(1.3);
  EXPECT_EQ(child.Scene(), kClub);
  EXPECT_FALSE(child.Sees("Menu/Board"));
  child.ForgetEvents();
  child.Tap("Reception/Tree");
  child.WaitForEvent("sound", "winter_panel_show", 3);
  child.Wait(1);

  child.Tap("Menu/Close");
  child.Wait(1.3);
  child.PressKey("Escape");
  child.Until("Map");
}

// A gift ball that is up answers the back key as a tap, and the panel under it stays until the ball has gone.
TEST(WinterGifts, TheBackKeyOpensAGiftThatIsUpBeforeItShutsThePanel) {
  ClubVisitor child(Visit("2026-12-15T10:00:00", {{"Progress", kHeld}, {kSnowflakes, 10}}));
  child.Until(kClub);
  child.Wait(1);
  OpenTab(child, "Decorations");
  child.Tap("WinderDecorBooster");
  child.WaitToSee("Gift/Body/Tap");
  child.ForgetEvents();
  child.PressKey("Escape");
  child.WaitForEvent("sound", "winter_gift_open", 2);
  child.PressKey("Escape");
  child.Wait(0.5);
  EXPECT_TRUE(child.Sees("Menu/Board"));
  child.WaitUntilGone("Gift/Body/Tap", 5);
  EXPECT_FALSE(child.Happened("sound", "winter_panel_hide"));
  child.PressKey("Escape");
  child.WaitForEvent("sound", "winter_panel_hide", 2);
  EXPECT_EQ(child.Scene(), kClub);
}

// A gift day of the calendar opens its gift ball as the calendar shuts. The lesson's finger waits for the ball too:
// over it, it would show nothing that a tap there reaches.
TEST(WinterGifts, TheReceptionsLessonWaitsUntilTheCalendarsGiftIsTaken) {
  PlayOptions options = CalendarVisit("2026-12-16T09:00:00");
  options.settings.erase("WinterPanelTutorial");
  options.settings.insert({{"DailyRewardWinter", 1}, {"FiftyFiftyResult", 0}});
  ClubVisitor child(options);
  ASSERT_TRUE(CalendarOpens(child));
  child.Tap("Calendar/Body/Window/Claim");
  TakeTheGiftWithNoFingerOverIt(child, 3);
  child.WaitToSee("TutorialFinger", 3);
  child.Tap(child.PointOf("TutorialFinger"));
  child.WaitForEvent("sound", "winter_panel_show", 3);
}

// The lesson, in whichever way the device was drawn into. An early tap on the tree comes before the finger shows it.
void TakeTheLesson(ClubVisitor& child, bool forced, bool early) {
  child.Until(kClub);
  if (early) {
    child.Wait(0.5);
  } else {
    child.Wait(2.6);
    EXPECT_TRUE(child.Sees("TutorialFinger"));
    if (forced) {
      const engine::Vec3 camera = child.Find("Club/Camera").world, point = child.Find("Reception/FollowPoint").world;
      EXPECT_NEAR(camera.x, point.x, 0.1f);
    }
  }
  child.Tap("Reception/Tree");
  child.Wait(early ? 2.5 : 1.5);
  EXPECT_FALSE(child.Sees("Menu/Close"));
  // Only the tab that the finger shows answers.
  child.Tap("Tabs/Clothes");
  child.Wait(0.6);
  EXPECT_FALSE(child.Sees("Menu/Pages/Clothes"));
  child.Tap("Tabs/Decorations");
  child.Wait(1);
  EXPECT_FALSE(child.Sees("TutorialFinger"));
  Carry(child, "ball_red", "Place0");
  child.Wait(0.8);
  EXPECT_TRUE(child.Sees("TutorialFinger"));
  child.Tap("WinderDecorBooster");
  TakeTheGiftWithNoFingerOverIt(child, 1);  // nor over the one that the booster brings
  child.Wait(0.5);
  child.Tap("Tabs/Games");
  child.Wait(0.8);
  EXPECT_TRUE(child.Sees("Menu/Pages/Games"));
  EXPECT_TRUE(child.Sees("TutorialFinger"));
  std::vector<std::string> steps;
  for (const SeenEvent& event : child.Events())
    if (event.kind == "analytics" && event.name == "WinterEventPanelTutorial")
      steps.push_back(event.details["fields"]["message"].Text());
  EXPECT_THAT(steps, testing::ElementsAre("Step_1", "Step_2", "Step_3", "Step_4", "Step_5"));
  EXPECT_EQ(child.Setting("WinterPanelTutorial").Int(), 1);
}

TEST(WinterGifts, TheReceptionsLessonLeadsThroughTheTreeTheDecorationsAndIntoTheGamesInBothWays) {
  const struct {
    int forced;
    bool early;
  } kWays[] = {{0, false}, {1, false}, {1, true}};
  for (const auto& [forced, early] : kWays) {
    SCOPED_TRACE(testing::Message() << "forced " << forced << (early ? ", tapped early" : ""));
    PlayOptions options =
        Visit("2026-12-15T10:00:00", {{"Progress", kHeld}, {kSnowflakes, 10}, {"FiftyFiftyResult", forced}});
    options.settings.erase("WinterPanelTutorial");
    options.data_folder = fmt::format("way{}{}", forced, early);
    ClubVisitor child(options);
    TakeTheLesson(child, forced == 1, early);
    EXPECT_EQ(child.Setting("FiftyFiftyResult").Int(), forced);
    std::vector<std::string> told;
    for (const SeenEvent& event : child.Events())
      if (event.kind == "analytics" && event.name == "LogScreen")
        told.push_back(event.details["fields"]["message"].Text());
    EXPECT_THAT(told, testing::Contains(forced ? "Forced winter Tutor" : "No Forced winter Tutor"));
    EXPECT_THAT(told, testing::Contains("EndWinterEventTutorial"));
  }
  // Done for good: the next visit has a close button and every tab.
  PlayOptions again = Visit("2026-12-15T11:00:00");
  again.settings.erase("WinterPanelTutorial");
  again.data_folder = "way0false";
  ClubVisitor child(again);
  child.Until(kClub);
  child.Wait(2.6);
  EXPECT_FALSE(child.Sees("TutorialFinger"));
  OpenTab(child, "Clothes");
  EXPECT_TRUE(child.Sees("Menu/Pages/Clothes"));
  EXPECT_TRUE(child.Sees("Menu/Close"));
}

// The calendar comes up before the lesson's first finger is due: the finger waits until the window is shut, rather
// than point through it at the tree.
TEST(WinterGifts, TheReceptionsLessonWaitsUntilTheCalendarIsShut) {
  for (const int forced : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "forced " << forced);
    PlayOptions options = CalendarVisit("2026-12-15T10:00:00");
    options.settings.erase("WinterPanelTutorial");
    options.settings["FiftyFiftyResult"] = forced;
    options.data_folder = fmt::format("calendar{}", forced);
    ClubVisitor child(options);
    ASSERT_TRUE(CalendarOpens(child));
    child.Wait(3);
    EXPECT_FALSE(child.Sees("TutorialFinger"));
    child.Tap("Calendar/Body/Window/Close");
    child.Wait(2.6);
    ASSERT_TRUE(child.Sees("TutorialFinger"));
    const engine::Vec3 finger = child.Find("TutorialFinger").world, tree = child.Find("Reception/TreeTapPoint").world;
    EXPECT_LT(glm::distance(engine::Vec2(finger), engine::Vec2(tree)), 0.1f);
  }
}

// A gift bought before anything hangs has already taken the lesson past its booster. Once a decoration hangs, the
// finger must still show something that leads on: whoever follows it comes to the end of the lesson.
TEST(WinterGifts, AGiftBoughtBeforeADecorationHangsLeavesTheLessonAWayToItsEnd) {
  PlayOptions options = Visit("2026-12-15T10:00:00", {{"Progress", kHeld}, {kSnowflakes, 10}, {"FiftyFiftyResult", 0}});
  options.settings.erase("WinterPanelTutorial");
  ClubVisitor child(options);
  child.Until(kClub);
  child.Wait(2.6);
  child.Tap("Reception/Tree");
  child.Wait(1.5);
  child.Tap("Tabs/Decorations");
  child.Wait(1);
  child.Tap("WinderDecorBooster");
  child.WaitToSee("Gift/Body/Tap");
  TakeTheGift(child);
  Carry(child, "ball_red", "Place0");
  child.Wait(1);
  for (int step = 0; step < 4 && child.Setting("WinterPanelTutorial").IsNull(); ++step) {
    ASSERT_TRUE(child.Sees("TutorialFinger")) << "step " << step;
    child.Tap(child.PointOf("TutorialFinger"));
    child.Wait(1);
    if (child.Sees("Gift/Body/Tap")) TakeTheGift(child);
  }
  EXPECT_EQ(child.Setting("WinterPanelTutorial"), 1);
}

// A club with dolls shows their selector in the corner below its tree. The finger that shows the tree stands on a
// part of it that a tap there opens, in every club, and on every screen in the club whose tree stands lowest.
// Where the sorting layer lies among the others, from the back.
int Depth(const engine::Data& layer) {
  constexpr std::array kLayers{"Background", "Default", "OverDefault", "Pick", "UI", "OverCanvas"};
  return static_cast<int>(std::ranges::find(kLayers, layer.Text()) - kLayers.begin());
}

// While the finger shows the tree, nothing of the club stands in front of it: the dolls who walk about are drawn
// behind it, and the doll selector keeps clear of it. A tap where the finger shows it opens the panel.
TEST(WinterGifts, WhereTheLessonsFingerShowsTheTreeNothingStandsInFrontOfItAndATapOpensThePanel) {
  for (const char* club : {"SportClubLocation", "WaterClubLocation", "DrawClubLocation", "DanceClubLocation"}) {
    for (const char* screen : {"1280x720", "1024x768", "1600x720"}) {
      SCOPED_TRACE(testing::Message() << club << " at " << screen);
      // No doll of her own made there yet: the club has two, and the selector is up as it opens.
      ClubVisitor child({.scene = club,
                         .settings = {{"SportClub_tutorial", 1},
                                      {"SpotClubLocationTutorial", 1},
                                      {"WaterClubLocationTutorial", 1},
                                      {"FirstPlayWinterEvent", 1},
                                      {"DailyRewardWinter", 7},
                                      {"FiftyFiftyResult", 0}},
                         .arguments = {"--date", "2026-12-15T10:00:00", "--size", screen},
                         .data_folder = fmt::format("{}-{}", club, screen)});
      child.Until(club);
      child.WaitToSee("TutorialFinger");
      ASSERT_EQ(child.FindAll("PersonageActivity").size(), 2u);
      child.Wait(1);  // as the selector slides away
      const SeenNode tree = child.Find("Reception/Tree"), selector = child.Find("characters_ui/Selector");
      const int depth = Depth(child.Find("SortGroup:path=" + tree.path)["sorting_layer"]);
      for (const SeenNode& doll : child.FindAll("PersonageActivity"))
        EXPECT_GT(depth, Depth(child.Find("SortGroup:path=" + doll.path)["sorting_layer"])) << doll.path;
      std::vector<SeenNode> parts = child.FindAll("Reception/Tree/*");
      parts.push_back(tree);
      for (const SeenNode& part : parts) {
        if (part.bounds && selector.visible && selector.bounds)
          EXPECT_FALSE(part.bounds->Overlaps(*selector.bounds)) << part.path << " under the selector";
      }
      child.Tap(child.PointOf("TutorialFinger"));
      child.WaitForEvent("sound", "winter_panel_show", 3);
    }
  }
}

TEST(WinterGifts, AWinterPieceBoughtOnTheClothesPageIsBoughtForTheFittingRoomToo) {
  ClubVisitor child(Visit("2026-12-15T10:00:00", {{kSnowflakes, 40}}));
  child.Until(kClub);
  child.Wait(1);
  OpenTab(child, "Clothes");
  const std::vector<SeenNode> pieces = child.FindAll("PanelWinterDressItem");
  ASSERT_EQ(pieces.size(), 6u);
  child.Tap(pieces[0]);
  child.Wait(1);
  EXPECT_EQ(child.Setting(kSnowflakes).Int(), 10);
  EXPECT_EQ(child.StoredOnDisk()["Content Item - outfits/outfit_winter/outfit_0_winter"].Int(), 1);
  // Too dear now: nothing more is bought.
  child.Tap(pieces[1]);
  child.Wait(1);
  EXPECT_EQ(child.Setting(kSnowflakes).Int(), 10);
  EXPECT_TRUE(child.Setting("Content Item - outfits/outfit_winter/outfit_1_winter").IsNull());
}

}  // namespace
