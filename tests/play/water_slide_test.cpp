/*
 * Races down the water slide as a child would and checks winning, losing, pay, the walls and the
 * ways out. Most races begin from OnTrack, which stores 100 diamonds and a track number, and run
 * until IsOver sees the closing panel. The two steering helpers wait for the sound zumclub_79
 * before they press the stick, and lift it once the panel is there. ExpectPaidWhatShePicked then
 * sets the stored diamonds against the pick-up sounds, so it belongs after the race. Tests that
 * loop over races give each its own data folder.
 */
#include "support/player.h"

namespace {

constexpr char kDiamonds[] = "ResourceCount-Diamonds", kTrack[] = "WaterSlide_tracks";
constexpr char kRacer[] = "EntityIdentifier:identifier=Player";
constexpr double kLongestRace = 120;

PlayOptions OnTrack(int track, int seed = 1) {
  return {.scene = "WaterSlide", .settings = {{kDiamonds, 100}, {kTrack, track}}, .seed = seed};
}

// True after a win and after a defeat alike; which of the two it was must be asked of the
// particular panel.
bool IsOver(Player& player) { return !player.FindAll("WinPanelBase").empty(); }

// Returns how many diamonds she picked.
int ExpectPaidWhatShePicked(Player& player) {
  // Each pick-up sound stands for five diamonds, so 12 sounds must leave 160. The whole event
  // record counts, and forgetting events during a race would spoil the sum.
  const int picked = int(std::ranges::count(player.EventNames("sound"), "SFX_take_crystal"));
  EXPECT_EQ(player.Setting(kDiamonds), 100 + 5 * picked);
  return picked;
}

// Holds the stick towards a height.
void SteerTo(Player& player, engine::Vec2 stick, float height) {
  const float off = height - player.Find(kRacer).world.y;
  // The push grows with the distance and is full from one unit on: half a unit too low gives 45
  // upwards. Screen y grows downwards, hence the minus.
  player.MoveTo(stick - engine::Vec2(0, 90 * std::clamp(off, -1.f, 1.f)));
}

// Heads for the nearest of these things that lies ahead, until the race is over.
void RaceAfter(Player& player, const std::vector<std::string>& things) {
  player.WaitForEvent("sound", "zumclub_79");
  // The places are noted once, before the race. Nothing is struck off when picked; a goal simply
  // drops out once she has passed its x.
  std::vector<engine::Vec3> goals;
  for (const std::string& query : things) {
    for (const SeenNode& thing : player.FindAll(query)) goals.push_back(thing.world);
  }
  std::ranges::sort(goals, {}, [](engine::Vec3 goal) { return goal.x; });
  const engine::Vec2 stick = player.PointOf("Hud/Stick");
  player.Press(stick);
  player.WaitFor(
      "the panel",
      [&] {
        const engine::Vec3 racer = player.Find(kRacer).world;
        const auto next = std::ranges::find_if(goals, [&](engine::Vec3 goal) { return goal.x > racer.x; });
        // A goal counts only within 7 units: from x 20 she steers for one at 24 but not yet for
        // one at 30. Until then she aims at her own height, which puts the stick back in its
        // middle.
        SteerTo(player, stick, next != goals.end() && next->x < racer.x + 7 ? next->y : racer.y);
        return IsOver(player);
      },
      kLongestRace);
  player.Lift();
}

// `side` is 1 for the upper wall, -1 for the lower.
void RaceAlongAWall(Player& player, float side) {
  player.WaitForEvent("sound", "zumclub_79");
  player.Press("Hud/Stick");
  // Further than SteerTo ever pushes, and never eased, so that she stays pressed against the wall
  // all the way.
  player.MoveTo(player.PointOf("Hud/Stick") - engine::Vec2(0, 110 * side));
  player.WaitFor("the panel", [&] { return IsOver(player); }, kLongestRace);
  player.Lift();
}

TEST(WaterSlidePlay, EveryTrackCanBeWonAndTheyComeInTurn) {
  for (const int track : {0, 1, 2}) {
    PlayOptions options = OnTrack(track);
    options.data_folder += std::to_string(track);
    Player player(options);
    RaceAfter(player, {"Boost", "MagnetBonus", "Diamond"});
    EXPECT_EQ(player.FindAll("WaterSlideWinPanel").size(), 1u) << track;
    EXPECT_GE(ExpectPaidWhatShePicked(player), 10) << track;
    // The stored number moves on by one and wraps, so track 2 is followed by 0.
    EXPECT_EQ(player.Setting(kTrack), (track + 1) % 3);
  }
}

// Whoever does not steer stays low on the slide, in the whirlpools and the foam, and far from the diamonds.
TEST(WaterSlidePlay, SlidingWithoutSteeringLosesAndEarnsLittleButLeadsHome) {
  for (const int track : {1, 2}) {
    PlayOptions options = OnTrack(track);
    options.data_folder += std::to_string(track);
    Player player(options);
    player.WaitFor("the panel", [&] { return IsOver(player); }, kLongestRace);
    EXPECT_TRUE(player.Happened("sound", "SFX_whirlpool")) << track;
    EXPECT_EQ(player.FindAll("WaterSlideLosePanel").size(), 1u) << track;
    EXPECT_LE(ExpectPaidWhatShePicked(player), 1) << track;
  }
  // With nothing won there is nothing to double.
  Player player(OnTrack(0));
  player.WaitFor("the panel", [&] { return IsOver(player); }, kLongestRace);
  EXPECT_EQ(player.FindAll("WaterSlideLosePanel").size(), 1u);
  // Time for a late button to appear; looked for at once, its absence would prove little.
  player.Wait(6);
  EXPECT_FALSE(player.Sees("Accept"));
  player.Tap("Leave");
  player.Until("WaterClubLocation");
}

// Seed 8 once caught her where a straight piece meets a dive.
TEST(WaterSlidePlay, NoSeamOfTheWallCatchesHer) {
  for (const int seed : {5, 8}) {
    for (const float side : {1.f, -1.f}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", side " << side);
      PlayOptions options = OnTrack(0, seed);
      options.data_folder += std::to_string(seed) + (side > 0 ? "up" : "down");
      Player player(options);
      RaceAlongAWall(player, side);
      // The diamonds lie high on the slide.
      EXPECT_EQ(ExpectPaidWhatShePicked(player) > 0, side > 0);
    }
  }
}

TEST(WaterSlidePlay, ABadStoredTrackGivesTheFirstAndSheCanLeaveInMidJump) {
  Player player(OnTrack(7));
  player.WaitToSee("Hud/Jump");
  // The stored 7 was played as track 0, so the next is 1. It is already stored when the jump
  // button shows, well before the race is over.
  EXPECT_EQ(player.Setting(kTrack), 1);
  player.PressKey("Space");
  player.WaitForEvent("animation", "water_slide_jump", 0.5);
  player.WaitForEvent("sound", "zumclub_79");
  player.Tap("Hud/Jump");
  player.Wait(0.3);
  // The jump shows in the second part of the collider's offset, its height, which must still be
  // above zero 0.3 seconds after the tap for the way home to be tried in mid-air.
  EXPECT_GT(player.Find("CapsuleCollider:path=Racer")["_offset"].Items()[1].Float(), 0);
  player.Tap("Hud/Home");
  player.Until("WaterClubLocation");
}

}  // namespace
