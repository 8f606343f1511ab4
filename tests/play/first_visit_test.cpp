// A child's first visit to a club, while the lesson in making a doll runs: whatever step it has reached, she can
// always go back to the map, by Home or by the back key, and the lesson is there again when she comes back.
#include <array>

#include <gtest/gtest.h>

#include "support/club_visitor.h"

namespace {

struct FirstVisit {
  const char* club;
  const char* lesson_key;
  std::map<std::string, engine::Data> settings;
};

class FirstVisitTo : public testing::TestWithParam<FirstVisit> {
 protected:
  PlayOptions Visit() const { return {.scene = GetParam().club, .settings = GetParam().settings}; }
  // Taps what the finger points at, that many times: the doll button, the new-doll button, the dresses.
  static void Follow(ClubVisitor& child, int steps) {
    constexpr std::array kShown{"ShowHide", "Strip/Create", "Kinds/Dress"};
    for (int step = 0; step < steps; ++step) {
      child.Wait(2.5);  // till the finger comes to rest there
      child.Tap(kShown.at(step));
    }
    child.Wait(1.5);
  }
};

TEST_P(FirstVisitTo, HomeLeadsToTheMapBeforeTheFirstTap) {
  ClubVisitor child(Visit());
  child.Wait(2);
  ASSERT_TRUE(child.Sees("Hud/Home"));
  child.Tap("Hud/Home");
  child.Until("Map");
  EXPECT_TRUE(child.Setting(GetParam().lesson_key).IsNull());  // not done: it runs again next time
}

TEST_P(FirstVisitTo, HomeStillWorksWithTheStripUp) {
  ClubVisitor child(Visit());
  Follow(child, 1);
  ASSERT_TRUE(child.Sees("Hud/Home"));
  child.Tap("Hud/Home");
  child.Until("Map");
}

// Deep in the doll maker, where the screen is dimmed round the button she is shown, the back key still gets her out.
TEST_P(FirstVisitTo, TheBackKeyLeadsToTheMapFromTheDollMaker) {
  ClubVisitor child(Visit());
  Follow(child, 3);
  for (int press = 0; press < 3 && child.Scene() != "Map"; ++press) {
    child.PressKey("Escape");
    child.Wait(1.5);
  }
  child.Until("Map");

  child.Restart(Visit());
  child.Wait(2.5);
  EXPECT_FALSE(child.FindAll("Finger").empty());
  EXPECT_TRUE(child.Setting(GetParam().lesson_key).IsNull());
}

INSTANTIATE_TEST_SUITE_P(
    Clubs, FirstVisitTo,
    testing::Values(FirstVisit{"SportClubLocation", "SportClub_tutorial", {}},
                    FirstVisit{"WaterClubLocation", "WaterClubLocationTutorial", {{"SpotClubLocationTutorial", 1}}}),
    [](const auto& info) { return std::string(info.param.club); });

}  // namespace
