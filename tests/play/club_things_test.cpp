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

// What the node shows now, if it is still there to tap.
std::optional<SeenNode> Now(ClubVisitor& child, int64_t id) {
  std::vector<SeenNode> seen = child.FindAll("@" + std::to_string(id), true);
  if (seen.empty() || !seen[0].active) return std::nullopt;
  return seen[0];
}

// She taps that point of the node once what the last tap set off has settled: it answers if she hears something, or
// it moves where, left alone, it keeps still. None when it is gone before she taps.
std::optional<bool> AnswersATap(ClubVisitor& child, int64_t id,
                                const std::function<engine::Vec2(const SeenNode&)>& where) {
  child.Wait(0.5);
  const std::optional<SeenNode> still = Now(child, id);
  child.Wait(0.18);
  const std::optional<SeenNode> tappedAt = Now(child, id);
  if (!still || !tappedAt) return std::nullopt;
  const bool movesByItself = Moved(*still, *tappedAt);
  child.ForgetEvents();
  child.Tap(where(*tappedAt));
  child.Wait(0.08);
  const std::optional<SeenNode> midway = Now(child, id);
  child.Wait(0.3);
  std::vector<std::string> heard = child.EventNames("sound");
  std::erase(heard, "SFX_take_ZUM");  // a doll who walked in front was picked up instead
  std::erase(heard, "SFX_put_ZUM");
  return !heard.empty() || !midway || (!movesByItself && Moved(*tappedAt, *midway));
}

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
    const std::optional<SeenNode> before = Now(child, thing.id);
    // A place is seen by what stands around it; anything else that draws nothing, as the tip of a brush that feels the
    // canvas, is no thing to her.
    const bool place =
        std::ranges::any_of(thing.components, [&](const std::string& name) { return name.ends_with("Taker"); });
    // Clear of Home and the diamonds above, and of the doll panel below.
    if (!before || !before->visible || (!before->bounds && !place) || before->screen.y < 120 ||
        before->screen.y > screen.y - 140 || before->screen.x < 0 || before->screen.x > screen.x)
      continue;
    const std::optional<bool> answered = AnswersATap(child, thing.id, [](const SeenNode& at) { return at.screen; });
    if (!answered) continue;
    EXPECT_TRUE(*answered) << thing.path << " answers nothing";
    ++tapped;
    if (child.Scene() != GetParam()) child.Until(GetParam());
  }
  EXPECT_GT(tapped, 20);
}

// What draws the wall or the floor, or lies flat on them as a part of them, and what light looks through: what a
// child sees as no thing to tap, by the picture it shows.
const std::vector<KeptSilent> kSurfaces = {
    {"band_backdrop", "the curtain behind the band is the stage's wall"},
    {"garage_back", "the back of the garage is its wall"},
    {"court_paint", "paint on the court is its floor"},
    {"rugby_lines", "the lines on the pitch are its ground"},
    {"garage_pad", "the garage's pad is its floor"},
    {"tramp_pad_sky", "a pad as wide as the trampolines is the floor they stand on"},
    {"hall_mat_green", "a mat as wide as the hall's floor is that floor"},
    {"lobby_rug", "a rug as wide as the lobby is its floor"},
    {"studio_rug", "a rug as wide as the studio is its floor"},
    {"kerb", "the kerb runs along the ground as a part of it"},
    {"beach_grass", "the grass along the beach is the ground"},
    {"ripples", "ripples are the water's light"},
};

bool IsSurface(const SeenNode& drawn) {
  if (drawn.path.ends_with("/Wall") || drawn.path.ends_with("/Floor")) return true;
  const engine::Data* picture = drawn.fields.Find("picture");
  const std::string name = picture && picture->IsText() ? picture->Text() : "";
  return std::ranges::any_of(kSurfaces, [&](const KeptSilent& kept) { return name.find(kept.path) != name.npos; });
}

// Decor has no collider, and yet a child sees a window, a lamp or a shelf as a thing, and taps where she sees it.
TEST_P(ClubThings, WhatHasNoColliderAnswersWhereItIsDrawn) {
  ClubVisitor child({.scene = GetParam(), .settings = kPastTheLessons});
  child.Wait(1);
  const engine::Vec2 screen = child.ScreenSize();
  std::vector<std::string> reached;  // by colliders, which the other sweep taps
  for (const SeenNode& thing : child.FindAll("Collider", true)) reached.push_back(thing.path);
  const auto hasCollider = [&](const SeenNode& drawn) {
    return std::ranges::any_of(
        reached, [&](const std::string& path) { return drawn.path == path || drawn.path.starts_with(path + "/"); });
  };
  std::vector<SeenNode> pictures = child.FindAll("Sprite");
  std::ranges::stable_sort(pictures, {}, [](const SeenNode& drawn) { return drawn.world.x; });
  int tapped = 0;
  for (const SeenNode& drawn : pictures) {
    if (hasCollider(drawn) || IsSurface(drawn) || !drawn["enabled"].Bool()) continue;
    child.LookAt(drawn.world.x);
    const std::optional<SeenNode> before = Now(child, drawn.id);
    if (!before || !before->bounds) continue;
    const engine::Vec2 middle = (before->bounds->min + before->bounds->max) / 2.f;
    if (middle.y < 120 || middle.y > screen.y - 140 || middle.x < 0 || middle.x > screen.x) continue;
    const std::optional<bool> answered =
        AnswersATap(child, drawn.id, [](const SeenNode& at) { return (at.bounds->min + at.bounds->max) / 2.f; });
    if (!answered) continue;
    EXPECT_TRUE(*answered) << drawn.path << " (" << drawn["picture"].AsText() << ") answers nothing";
    ++tapped;
    if (child.Scene() != GetParam()) child.Until(GetParam());
  }
  EXPECT_GT(tapped, 5);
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

// A finger that takes up a thing still wobbling from a tap, to carry it or to find it can't be carried yet, leaves it
// standing as it stood before the tap, neither tilted nor squashed.
TEST(ClubThings, WhatIsTakenUpWhileItWobblesIsLeftAtRest) {
  for (const std::string thing : {"Lobby/Tulip", "ToyShelf/Items/Teddy"}) {
    SCOPED_TRACE(thing);
    ClubVisitor child({.scene = "SportClubLocation", .settings = kPastTheLessons});
    child.LookAt(thing);
    child.Wait(1);
    const SeenNode before = child.Find(thing);
    child.Tap(before.screen);
    child.Wait(0.05);
    ASSERT_TRUE(Moved(before, child.Find(thing))) << "it wobbles at a tap";
    child.Drag(before.screen, before.screen + engine::Vec2(120, -40), 0.3);
    child.Wait(3);
    const SeenNode after = child.Find(thing);
    EXPECT_NEAR(after.angle, before.angle, 0.01f);
    EXPECT_NEAR(after.scale.x, before.scale.x, 1e-4f);
    EXPECT_NEAR(after.scale.y, before.scale.y, 1e-4f);
  }
}

// The bridge over the pond has a spot at each end that a doll is dropped on to jump from, and that draws nothing: a tap
// there is on the bridge, which wobbles and knocks.
TEST(ClubThings, TheBridgeAnswersATapOnTheSpotsThatDollsJumpFrom) {
  ClubVisitor child({.scene = "WaterClubLocation", .settings = kPastTheLessons});
  const std::string bridge = "Pond/Bridge/Look/Arch";
  child.LookAt(bridge);
  child.Wait(1);
  const std::vector<SeenNode> spots = child.FindAll("Pond/BridgePoint");
  ASSERT_EQ(spots.size(), 2u);
  for (const SeenNode& spot : spots) {
    SCOPED_TRACE(spot.path);
    const SeenNode before = child.Find(bridge);
    // Where the spot reaches over the top of the arch, on its inner half, clear of the grotto before the arch's end.
    const engine::Vec2 size = before.bounds->max - before.bounds->min;
    const float top = before.bounds->min.y + size.y / 4, middle = before.bounds->min.x + size.x / 2;
    child.ForgetEvents();
    child.Tap(engine::Vec2(spot.screen.x + std::copysign(size.x / 16, middle - spot.screen.x), top));
    child.Wait(0.08);
    EXPECT_TRUE(Moved(before, child.Find(bridge))) << "the bridge keeps still";
    child.Wait(0.5);
    EXPECT_TRUE(child.Happened("sound", "SFX_tap_thing_water")) << "the bridge is silent";
  }
}

// A balloon filled at the stall is held by its string alone, and answers a tap on itself where she sees it: as it
// floats under the roof, and as it flies off once she lets it go, though it has risen from where her finger came down.
TEST(ClubThings, ABalloonFilledAtTheStallAnswersATapAsItFloatsAndAsItFlies) {
  ClubVisitor child({.scene = "WaterClubLocation", .settings = kPastTheLessons});
  child.LookAt("BalloonStall/GasTank");
  child.Wait(1);
  const std::string balloon = "BalloonStall/pink_balloon";
  const int64_t skin = child.Find(balloon + "/Balloon/Skin").id, handle = child.Find(balloon + "/Rope").id;
  child.Drag(child.Find(balloon + "/Balloon").screen, child.Find("BalloonStall/GasTank").screen, 0.6);
  child.Wait(5.5);  // it fills, and rises to the roof
  const auto answers = [&](const char* where) {
    const SeenNode before = *Now(child, skin);
    ASSERT_TRUE(before.bounds) << where;
    child.ForgetEvents();
    child.Tap((before.bounds->min + before.bounds->max) / 2.f);
    child.Wait(0.05);
    const SeenNode midway = *Now(child, skin);
    EXPECT_TRUE(std::abs(midway.angle - before.angle) > 0.2f || glm::distance(midway.scale, before.scale) > 0.005f)
        << "a balloon " << where << " keeps still at a tap";
    child.Wait(0.3);
    EXPECT_TRUE(child.Happened("sound", "SFX_tap_thing_water")) << "a balloon " << where << " is silent";
  };
  answers("under the roof");
  child.Wait(1);
  const engine::Vec2 held = Now(child, handle)->screen, screen = child.ScreenSize();
  child.Drag(held, {held.x - 0.2f * screen.x, 0.8f * screen.y}, 0.6);
  answers("flying off");
}

INSTANTIATE_TEST_SUITE_P(TheClubs, ClubThings,
                         testing::Values("SportClubLocation", "WaterClubLocation", "DrawClubLocation",
                                         "DanceClubLocation"));

}  // namespace
