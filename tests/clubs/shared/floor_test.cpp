// Where the dolls of a club come in, stop and are let down: clear of the games, which they only cross.
#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/platform/settings.h"
#include "hub/items/activity_taker.h"
#include "hub/location/location_controller.h"
#include "hub/location/personage/personage.h"
#include "hub/location/play_areas.h"
#include "support/support.h"

namespace Location {
namespace {

using Doll = Ref<PersonageController>;

struct Club {
  const char* scene;
  const char* key;
};

constexpr Club kSport{"SportClubLocation", "SPORT_CLUB"}, kWater{"WaterClubLocation", "WATER_CLUB"},
    kDance{"DanceClubLocation", "DANCE_CLUB"};

// With that many ready-made dolls, who come in as on a return visit.
void Enter(const Club& club, int dolls) {
  for (const char* lesson : {"SportClub_tutorial", "SpotClubLocationTutorial", "WaterClubLocationTutorial"})
    Settings::SetInt(lesson, 1);
  Settings::SetInt(fmt::format("Characters_first_time_creator{}", club.scene), 1);
  std::vector<std::string> masters;
  for (int who = 0; who < dolls; ++who) masters.push_back(fmt::format(R"("{}")", Character(who)));
  Settings::SetText(fmt::format("LocationOnSceneMastersSkins_{}", club.key),
                    fmt::format(R"({{"Masters":[{}]}})", fmt::join(masters, ",")));
  World::LoadNow(club.scene);
  RunFrames(3);
}

Vec2 At(const Doll& doll) { return doll->GetNode()->Position(); }
std::vector<Doll> Dolls() { return World::FindAll<PersonageController>(); }

class ClubFloor : public testing::TestWithParam<Club> {
 protected:
  static void Enter(int dolls) { Location::Enter(GetParam(), dolls); }
  static Rect Floor() { return World::Find<LocationController>()->WalkArea(); }
};

// Where dolls come in: on the floor, clear of the games and of each other.
TEST_P(ClubFloor, DollsComeInClearOfTheGamesAndOfEachOther) {
  Enter(0);
  const PlayAreas areas = PlayAreas::Now();
  std::vector<Ref<Node>> entrances = World::FindNode("Dolls/SpawnPoints")->Children();
  for (const char* friend_ : {"Dolls/FirstFriend", "Dolls/SecondFriend"}) entrances.push_back(World::FindNode(friend_));
  ASSERT_GE(entrances.size(), 20u);
  std::vector<Vec2> taken;
  for (const Ref<Node>& entrance : entrances) {
    const Vec2 at = entrance->Position();
    SCOPED_TRACE(testing::Message() << "a doll coming in at " << at.x << ", " << at.y);
    EXPECT_TRUE(Floor().Contains(at));
    EXPECT_TRUE(areas.IsClear(at));
    for (const Vec2& other : taken) EXPECT_GE(glm::distance(at, other), PlayAreas::kSpotRoom);
    taken.push_back(at);
  }
}

// More dolls than entrances: the rest spread over the floor, clear of the games.
TEST_P(ClubFloor, TheDollsBeyondTheEntrancesSpreadOut) {
  Enter(36);
  const std::vector<Doll> dolls = Dolls();
  ASSERT_EQ(dolls.size(), 36u);
  const PlayAreas areas = PlayAreas::Now();
  for (const Doll& doll : dolls) {
    SCOPED_TRACE(testing::Message() << NameOf(doll->CharacterType()) << " at " << At(doll).x << ", " << At(doll).y);
    EXPECT_TRUE(areas.IsClear(At(doll)));
    for (const Doll& other : dolls) {
      if (other != doll) EXPECT_GE(glm::distance(At(doll), At(other)), 2) << NameOf(other->CharacterType());
    }
  }
}

// Walking, they cross the games; where they stop on the way, and where they stop to talk, is clear of them.
TEST_P(ClubFloor, DollsStopAndTalkOnlyClearOfTheGames) {
  Enter(20);
  RunSeconds(5);  // all are on their way
  int stops = 0, talks = 0;
  for (int frame = 0; frame < 90 * 30; ++frame) {
    RunFrames(1, 1.0 / 30);
    const PlayAreas areas = PlayAreas::Now();
    for (const Doll& doll : Dolls()) {
      const bool talking = doll->isOnDialog && !doll->MovementController()->isMoving;  // not yet parting
      const bool stopped = doll->IsFree() && doll->MovementController()->isMoving &&
                           doll->AnimationController()->CurrentAnimation().find("walk") == std::string::npos;
      if (!talking && !stopped) continue;
      ++(talking ? talks : stops);
      ASSERT_TRUE(areas.IsClear(At(doll))) << NameOf(doll->CharacterType()) << (talking ? " talks" : " stops") << " at "
                                           << At(doll).x << ", " << At(doll).y << " after " << frame / 30.0 << " s";
    }
  }
  EXPECT_GT(stops, 0);
  EXPECT_GT(talks, 0);
}

// Over to the far side of the lane, she walks along its front rather than across it, and gets there.
TEST(ClubFloorWalk, SheCrossesALaneInFrontOfIt) {
  Enter(kSport, 1);
  RunSeconds(8);  // her first walk has begun
  const Doll doll = Dolls().at(0);
  const Rect lane = World::FindNode("BowlingAlley/Lane")->Get<Collider>()->Bounds();
  doll->GetNode()->SetPosition({lane.max.x + 2, -3, 0});
  const Vec2 goal{lane.min.x - 3, -3};
  doll->KillAllMovements();
  doll->MovementController()->StartRandomMoving(goal);
  bool along = false;
  for (int frame = 0; frame < 30 * 30 && std::abs(At(doll).x - goal.x) > 0.2f; ++frame) {
    RunFrames(1, 1.0 / 30);
    ASSERT_FALSE(lane.Contains(At(doll))) << "on the lane at " << At(doll).x << ", " << At(doll).y;
    along |= At(doll).x < lane.max.x && At(doll).x > lane.min.x;
  }
  EXPECT_TRUE(along);
  EXPECT_NEAR(At(doll).x, goal.x, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Clubs, ClubFloor, testing::Values(kSport, kWater, kDance),
                         [](const auto& club) { return std::string(club.param.key); });

}  // namespace
}  // namespace Location
