// A child's first visit to a club, while the lesson in making a doll runs: whatever step it has reached, she can
// always go back to the map, by Home or by the back key, and the lesson is there again when she comes back.
#include <array>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "support/club_visitor.h"
#include "toolkit/save/records.h"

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

struct ItsFriends {
  const char* club;
  const char* registry;  // where the club keeps its avatars
  const char* outfits;   // the club's own folder of outfits
  std::array<const char*, 2> names;
};

class TheFirstVisitAfterTheLessons : public testing::TestWithParam<ItsFriends> {};

// Once the lessons are done, each club gives her two friends of its own, dressed in its own outfits.
TEST_P(TheFirstVisitAfterTheLessons, GivesTheClubsOwnTwoFriends) {
  const ItsFriends& club = GetParam();
  ClubVisitor child(
      {.scene = club.club,
       .settings = {{"SportClub_tutorial", 1}, {"SpotClubLocationTutorial", 1}, {"WaterClubLocationTutorial", 1}}});
  child.Wait(2);
  const engine::Data stored = child.Setting(club.registry);
  ASSERT_FALSE(stored.IsNull()) << club.registry;
  std::vector<std::string> names, dresses;
  for (const CharacterSkin& avatar :
       engine::FromJson<Game::Scripts::SaveModule::CharactersSkinsSave>(stored.Text()).CharactersSkins) {
    names.push_back(avatar.Name());
    dresses.push_back(avatar.GetSkinNameInSlot(Slot::Dress));
  }
  EXPECT_THAT(names, testing::ElementsAre(club.names[0], club.names[1]));
  EXPECT_THAT(dresses, testing::Each(testing::HasSubstr(club.outfits)));
}

INSTANTIATE_TEST_SUITE_P(
    Clubs, TheFirstVisitAfterTheLessons,
    testing::Values(
        ItsFriends{"SportClubLocation", "LocationCharactersSkins_SPORT_CLUB", "outfit_sport/", {"Pippa", "Nell"}},
        ItsFriends{"WaterClubLocation", "LocationCharactersSkins_WATER_CLUB", "outfit_aqua/", {"Coral", "Maya"}},
        ItsFriends{"DrawClubLocation", "LocationCharactersSkins_DRAW_CLUB", "outfit_draw/", {"Tilly", "Asha"}},
        ItsFriends{"DanceClubLocation", "LocationCharactersSkins_DANCE_CLUB", "outfit_dance/", {"Roxy", "Gigi"}}),
    [](const auto& info) { return std::string(info.param.club); });

}  // namespace
