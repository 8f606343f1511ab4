// Find the doll, entered from the drawing club's garage café: the one-doll lesson with its finger, the five wanted
// dolls found by their looks as the view slides over the park, the diamonds, the way back, and a second visit left
// alone until the clock runs out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_visitor.h"

namespace {

constexpr char kClub[] = "DrawClubLocation", kGame[] = "FindTheDoll";
constexpr char kDiamonds[] = "ResourceCount-Diamonds";
constexpr char kDoor[] = "EntryPointController:nextCabinet=FIND_DOLL";
constexpr float kFloorLine = 706;  // pixels: below every doll's feet, where a swipe lifts off on nobody
constexpr float kMargin = 90;      // from the sides of the screen, where a doll is well in view
constexpr float kInterfaceBottom = 160;
constexpr double kPhoto = 1.6;  // from the tap until the camera is back
// Every doll of the crowd, whether she strolls or sits on a bench, which takes her into its seat.
constexpr char kCrowdFigures[] = "Doll*/Figure";

// Her hair is her own in the crowd, as the panel's heads show it.
std::string HairOf(const SeenNode& skeleton) {
  for (const engine::Data& picture : skeleton["worn"].Items()) {
    const std::string name = picture.Text();
    if (name.starts_with("hair_") && !name.ends_with("_back") && !name.ends_with("_top")) return name;
  }
  return "";
}

struct Wanted {
  std::string hair;
  bool found = false;
};

const PlayOptions kFromTheMap{.scene = "Map", .settings = PastTheSportLessons({{"MapTutorial", 1}, {kDiamonds, 100}})};

class FindTheDoll : public testing::Test {
 protected:
  explicit FindTheDoll(const PlayOptions& options = kFromTheMap) : child(options) {}

  void GoIn() {
    child.LookAt(kDoor);
    child.Bring("PersonageActivity", kDoor);
    child.Until(kGame);
  }

  void LeaveThePanel() { child.LeaveWinPanel(kGame, kClub); }

  // The heads in the panel, left to right; a found one is faded.
  std::vector<Wanted> Heads() {
    std::vector<Wanted> heads;
    for (const SeenNode& head : child.FindAll("Heads/Head*/Mask/Head")) {
      heads.push_back({HairOf(head), head["color"].Items().at(3).Float() < 0.9f});
    }
    return heads;
  }

  std::string Clock() { return child.Find("Clock/Time").text; }

  // Where on screen she can be touched with nobody else over that spot, if she is well in view.
  std::optional<engine::Vec2> OpenSpotOf(const std::string& hair) {
    struct Doll {
      engine::Vec3 feet;
      std::string hair;
    };
    std::vector<Doll> dolls;
    for (const SeenNode& figure : child.FindAll(kCrowdFigures)) dolls.push_back({figure.world, HairOf(figure)});
    const auto her = std::ranges::find(dolls, hair, &Doll::hair);
    if (her == dolls.end()) return {};
    const auto covers = [](const Doll& doll, engine::Vec2 world) {
      return std::abs(world.x - doll.feet.x) < 0.7f && world.y > doll.feet.y - 0.1f && world.y < doll.feet.y + 3.4f;
    };
    for (const float up : {1.6f, 2.6f, 0.8f}) {
      const engine::Vec2 world(her->feet.x, her->feet.y + up);
      if (std::ranges::any_of(dolls, [&](const Doll& other) { return &other != &*her && covers(other, world); })) {
        continue;
      }
      const engine::Vec2 screen = child.ScreenPoint(engine::Vec3(world, 0));
      if (screen.x > kMargin && screen.x < child.ScreenSize().x - kMargin && screen.y > kInterfaceBottom) return screen;
    }
    return {};
  }

  // Where she stands in the park.
  engine::Vec3 FeetOf(const std::string& hair) {
    for (const SeenNode& figure : child.FindAll(kCrowdFigures)) {
      if (HairOf(figure) == hair) return figure.world;
    }
    ADD_FAILURE() << "nobody wears " << hair;
    return {};
  }

  // Slides the park under the finger so that her side of it comes into view.
  void SlideTowards(const std::string& hair) {
    const float middle = child.ScreenSize().x / 2;
    const float off = child.ScreenPoint(FeetOf(hair)).x - middle;
    const float swipe = std::clamp(off, -middle * 0.8f, middle * 0.8f);
    child.Drag(engine::Vec2(middle + swipe / 2, kFloorLine), engine::Vec2(middle - swipe / 2, kFloorLine), 0.5);
    child.Wait(0.8);
    ++slides;
  }

  // Looks at the panel for a doll still to be found, and taps her if she can be reached, or else slides the park
  // towards her. False once none is left.
  bool LookForOne() {
    const std::vector<Wanted> heads = Heads();
    const auto next = std::ranges::find(heads, false, &Wanted::found);
    if (next == heads.end()) return false;
    if (const auto spot = OpenSpotOf(next->hair)) {
      child.Tap(*spot);
    } else {
      SlideTowards(next->hair);
    }
    return true;
  }

  void FindEveryone(double timeout) {
    child.WaitFor(
        "every wanted doll",
        [&] {
          const bool more = LookForOne();
          if (more) child.Wait(kPhoto);
          return !more;
        },
        timeout);
  }

  ClubVisitor child;
  int slides = 0;
};

class FindTheDollByName : public FindTheDoll {
 protected:
  FindTheDollByName() : FindTheDoll({.scene = kGame, .settings = {{"FindTheDollTutorial", 1}}}) {}
};

TEST_F(FindTheDoll, TheLessonThenFiveFoundPayThirtyAndASecondVisitLeftAlonePaysTen) {
  child.Tap("Clubs/Art");
  child.Until(kClub);
  child.Wait(2);
  GoIn();

  // The lesson: one head, and the finger over the doll who wears it.
  child.WaitToSee("Heads/Head0", 8);
  child.Wait(2);
  std::vector<Wanted> heads = Heads();
  ASSERT_EQ(heads.size(), 1u);
  child.WaitToSee("Finger", 4);
  const std::string clock_in_lesson = Clock();
  EXPECT_LT(clock_in_lesson, "01:30");
  child.WaitFor(
      "the finger over her",
      [&] { return std::abs(child.Find("Finger").screen.x - child.ScreenPoint(FeetOf(heads[0].hair)).x) < 120; }, 3);
  FindEveryone(20);
  EXPECT_EQ(child.Setting("FindTheDollTutorial"), "Complete");
  EXPECT_TRUE(child.Happened("sound", "zumclub_57"));
  EXPECT_TRUE(child.Happened("sound", "photo_click"));
  EXPECT_FALSE(child.Sees("Finger"));

  // At once the full game: five heads of a new crowd, on the same clock.
  child.WaitFor("five heads", [&] { return Heads().size() == 5u && !Heads()[4].hair.empty(); }, 6);
  EXPECT_LE(Clock(), clock_in_lesson);
  const float view_before = child.Find("Camera").world.x;
  FindEveryone(70);
  EXPECT_GT(slides, 0) << "the park is wider than the screen";
  EXPECT_NE(child.Find("Camera").world.x, view_before);
  child.WaitToSee("FindTheDollWinPanel", 5);
  EXPECT_EQ(child.Setting(kDiamonds), 130);
  LeaveThePanel();
  const int back_with = child.Setting(kDiamonds).Int();  // the panel may have doubled them

  // Again, and left alone: the clock runs out, red, and the loss still pays.
  child.Wait(2);
  GoIn();
  child.WaitFor("five heads", [&] { return Heads().size() == 5u; }, 8);
  child.WaitFor("ten seconds left", [&] { return Clock() <= "00:09"; }, 90);
  const engine::Data red = child.Find("Clock/Time")["color"];
  EXPECT_EQ(red.Items().at(0).Float(), 1);
  EXPECT_EQ(red.Items().at(1).Float(), 0);
  child.WaitToSee("FindTheDollLosePanel", 20);
  EXPECT_EQ(Clock(), "00:01");
  EXPECT_EQ(child.Setting(kDiamonds), back_with + 10);
  LeaveThePanel();
}

// Opened by its name, with the default doll: paused in the countdown and while photos zoom, and left by the home
// button in the midst of the search.
TEST_F(FindTheDollByName, PausesAndLeavesAtAnyMomentWithoutAFault) {
  child.Wait(1);
  child.Pause();
  child.Resume();
  child.WaitFor("five heads", [&] { return Heads().size() == 5u && !Heads()[4].hair.empty(); }, 8);
  for (int look = 0; look < 6; ++look) {
    ASSERT_TRUE(LookForOne());
    child.Wait(0.2 * look);
    child.Pause();
    child.Resume();
    child.Wait(0.5);
  }
  child.Tap("Home");
  child.Until("DrawClubLocation");
}

}  // namespace
