// Whatever a child sees as a thing in a club answers her finger: she taps each in turn, room by room.
#include "support/club_visitor.h"
#include "support/player.h"
#include "support/support.h"

namespace {

const std::map<std::string, engine::Data> kPastTheLessons = {
    {"MapTutorial", 1},
    {"SportClub_tutorial", 1},
    {"SpotClubLocationTutorial", 1},
    {"WaterClubLocationTutorial", 1},
    {"Characters_first_time_creatorSportClubLocation", 1},
    {"Characters_first_time_creatorWaterClubLocation", 1},
    {"Characters_first_time_creatorDrawClubLocation", 1},
    {"Characters_first_time_creatorDanceClubLocation", 1},
    // No dolls stand about, so that none stands in front of what is tapped and is picked up instead.
    {"LocationOnSceneMastersSkins_WATER_CLUB", R"({"Masters":[]})"},
    {"LocationOnSceneMastersSkins_SPORT_CLUB", R"({"Masters":[]})"},
    {"LocationOnSceneMastersSkins_DRAW_CLUB", R"({"Masters":[]})"},
    {"LocationOnSceneMastersSkins_DANCE_CLUB", R"({"Masters":[]})"},
};

// Those that are meant to stay still and quiet, and why.
struct KeptSilent {
  std::string path;  // its end
  const char* why;
};
const std::vector<KeptSilent> kKeptSilent = {
    {"Studio/Screens/Player", "the film player answers a tap only while it plays a disc, and stops it then"},
    {"Studio/Screens/Player/Slot", "a disc goes into the player's slot, and a tap there is the player's"},
};

bool IsKeptSilent(ClubVisitor& child, const SeenNode& node) {
  // Of the boutique's capsules only the one in the middle takes a tap: the arrows bring the others.
  if (node.path.ends_with("shop_ball")) return std::abs(node.world.x - child.Find("CoverRail/Cover").world.x) > 0.5f;
  return std::ranges::any_of(kKeptSilent, [&](const KeptSilent& kept) { return node.path.ends_with(kept.path); });
}

bool Moved(const SeenNode& before, const SeenNode& now) {
  return std::abs(now.angle - before.angle) > 0.2f || glm::distance(now.scale, before.scale) > 0.005f ||
         glm::distance(now.world, before.world) > 0.01f;
}

class ClubThings : public testing::TestWithParam<std::string> {};

TEST_P(ClubThings, EveryThingSheCanSeeAnswersATap) {
  ClubVisitor child({.scene = GetParam(), .settings = kPastTheLessons});
  child.Wait(1);
  const engine::Vec2 screen = child.ScreenSize();
  int tapped = 0;
  std::vector<SeenNode> things = child.FindAll("Collider");
  std::ranges::stable_sort(things, {}, [](const SeenNode& thing) { return thing.world.x; });
  for (const SeenNode& thing : things) {
    // A line is a wall for balls, with no inside to tap; a collider that is off lets the finger through.
    const bool onlyLines = std::ranges::all_of(thing.components, [](const std::string& name) {
      return !name.ends_with("Collider") || name.ends_with("EdgeCollider");
    });
    // A sign of a room takes her into its game, which the visits to the games play.
    const bool leads = std::ranges::count(thing.components, "Location::RoomEnterController") > 0;
    if (onlyLines || leads || !thing["enabled"].Bool() || IsKeptSilent(child, thing)) continue;
    child.LookAt(thing.world.x);
    // What an earlier tap put away, as a door that has swung open, is not there to tap.
    const auto now = [&]() -> std::optional<SeenNode> {
      std::vector<SeenNode> seen = child.FindAll("@" + std::to_string(thing.id), true);
      if (seen.empty() || !seen[0].active) return std::nullopt;
      return seen[0];
    };
    const std::optional<SeenNode> before = now();
    // A place is seen by what stands around it; anything else that draws nothing, as the tip of a brush that feels the
    // canvas, is no thing to her.
    const bool place =
        std::ranges::any_of(thing.components, [&](const std::string& name) { return name.ends_with("Taker"); });
    // Clear of Home and the diamonds above, and of the doll panel below.
    if (!before || !before->visible || (!before->bounds && !place) || before->screen.y < 120 ||
        before->screen.y > screen.y - 140 || before->screen.x < 0 || before->screen.x > screen.x)
      continue;
    child.Wait(0.5);  // what the last tap set off has settled
    // What bobs or turns by itself has not moved for the tap.
    const std::optional<SeenNode> still = now();
    child.Wait(0.18);
    const std::optional<SeenNode> tappedAt = now();
    if (!still || !tappedAt) continue;
    const bool movesByItself = Moved(*still, *tappedAt);
    child.ForgetEvents();
    child.Tap(tappedAt->screen);
    child.Wait(0.08);
    const std::optional<SeenNode> midway = now();
    child.Wait(0.3);
    std::vector<std::string> heard = child.EventNames("sound");
    std::erase(heard, "SFX_take_ZUM");  // a doll who walked in front was picked up instead
    std::erase(heard, "SFX_put_ZUM");
    const bool moved = !midway || (!movesByItself && Moved(*tappedAt, *midway));
    EXPECT_TRUE(!heard.empty() || moved) << thing.path << " answers nothing";
    ++tapped;
    if (child.Scene() != GetParam()) child.Until(GetParam());
  }
  EXPECT_GT(tapped, 20);
}

// A chair with a doll on it is hers: a tap on its leg leaves it still, and so does a finger that takes her off it, or
// that carries her along.
TEST(ClubThings, WhatADollUsesAndADollCarriedAnswerNoKnock) {
  ClubVisitor child(
      {.scene = "SportClubLocation",
       .settings = PastTheSportLessons({{"LocationOnSceneMastersSkins_SPORT_CLUB", R"({"Masters":["Tess"]})"}})});
  const std::string doll = child.Doll(0), chair = "Lobby/RightChair";
  child.LookAt(chair);
  const engine::Rect drawn = *child.Find(chair).bounds;
  const engine::Vec2 leg{drawn.max.x - 8, drawn.max.y - 8};
  child.Wait(0.5);
  child.ForgetEvents();
  child.Tap(leg);
  child.Wait(0.5);
  ASSERT_TRUE(child.Happened("sound", "SFX_tap_thing_sport")) << "the free chair knocks";

  child.Bring(doll, chair);
  child.WaitFor("her to sit", [&] { return !child.IsFree(doll); });
  child.Wait(1);
  child.ForgetEvents();
  const float angle = child.Find(chair).angle;
  child.Tap(leg);
  child.Wait(0.1);
  EXPECT_EQ(child.Find(chair).angle, angle);
  child.Wait(0.4);
  EXPECT_FALSE(child.IsFree(doll)) << "the tap reached her, not the chair's leg";
  EXPECT_FALSE(child.Happened("sound", "SFX_tap_thing_sport")) << "the chair she sits on knocks";

  child.ForgetEvents();
  child.Tap(doll);  // she comes up on the finger, and down again beside it
  child.Wait(0.5);
  child.Snatch(doll);
  child.Wait(1);
  child.Drag(child.Find(doll).screen, child.Find(doll).screen + engine::Vec2(200, 0));
  child.Wait(1);
  EXPECT_FALSE(child.Happened("sound", "SFX_tap_thing_sport")) << "a doll carried knocks";
}

INSTANTIATE_TEST_SUITE_P(TheClubs, ClubThings,
                         testing::Values("SportClubLocation", "WaterClubLocation", "DrawClubLocation",
                                         "DanceClubLocation"));

}  // namespace
