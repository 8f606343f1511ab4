// The drawing club's puzzle room and its garage café, played from the map.
#include <cmath>
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/club_visitor.h"
#include "support/sliding_tiles.h"

namespace {

constexpr char kClub[] = "DrawClubLocation";
constexpr float kCell = 1.12f;  // the puzzle's tiles stand this far apart in the world

using SlidingTiles::CellOf;
using SlidingTiles::Field;
using SlidingTiles::PlanTaps;

std::string At(const SeenNode& node) { return "@" + std::to_string(node.id); }

class DrawClubPuzzles : public testing::Test {
 protected:
  DrawClubPuzzles() {
    child.Tap("Clubs/Art");
    child.Until(kClub);
    child.Wait(2);
  }

  int64_t Diamonds() { return child.Setting("ResourceCount-Diamonds").Integer(); }
  bool Heard(std::string_view sound) { return child.Happened("sound", sound); }

  // Each tile's number and the cell where it stands; the tile without a number is the gap.
  std::pair<Field, std::map<int, SeenNode>> LookAtThePuzzle() {
    const std::vector<SeenNode> numbers = child.FindAll("TilePuzzle/Tiles/*/Number");
    EXPECT_EQ(numbers.size(), 9u);
    float left = 1e9f, bottom = 1e9f;
    for (const SeenNode& number : numbers)
      left = std::min(left, number.world.x), bottom = std::min(bottom, number.world.y);
    Field field{};
    std::map<int, SeenNode> tiles;
    for (const SeenNode& number : numbers) {
      const int x = static_cast<int>(std::lround((number.world.x - left) / kCell));
      const int y = static_cast<int>(std::lround((number.world.y - bottom) / kCell));
      field[CellOf(x, y)] = number.text.empty() ? 0 : std::stoi(number.text);
      tiles.emplace(CellOf(x, y), number);
    }
    return {field, tiles};
  }

  ClubVisitor child{
      {.scene = "Map", .settings = PastTheSportLessons({{"MapTutorial", 1}, {"ResourceCount-Diamonds", 100}})}};
};

TEST_F(DrawClubPuzzles, SheSlidesTheTilesHomeForFiveDiamondsAndTheyShuffleAgain) {
  child.LookAt("TilePuzzle");
  const auto [start, tiles] = LookAtThePuzzle();
  std::vector<int> taps = PlanTaps(start);
  if (taps.empty()) taps.push_back(CellOf(0, 2));  // shuffled home: the next tap is a solve
  ASSERT_LE(taps.size(), 31u);

  // A tile that cannot move only clicks.
  const int gap = SlidingTiles::GapOf(start);
  const int far = CellOf(2 - gap / 3, 2 - gap % 3);
  if (far != gap && std::abs(far / 3 - gap / 3) + std::abs(far % 3 - gap % 3) > 1) {
    child.ForgetEvents();
    child.Tap(tiles.at(far));
    child.Wait(0.3);
    EXPECT_EQ(LookAtThePuzzle().first, start);
    EXPECT_TRUE(Heard("SFX_number_puzzle_move_1") || Heard("SFX_number_puzzle_move_2"));
  }

  const int64_t before = Diamonds();
  child.ForgetEvents();
  for (const int cell : taps) {
    const auto [field, now] = LookAtThePuzzle();
    child.Tap(now.at(cell));
    child.Wait(0.3);
  }
  EXPECT_TRUE(Heard("SFX_puzzle_done"));
  child.WaitFor("the five diamonds", [&] { return Diamonds() == before + 5; });
  child.Wait(0.5);
  EXPECT_NE(PlanTaps(LookAtThePuzzle().first).size(), 0u) << "it shuffles itself again";
}

// She does not wait for a tile to arrive before she taps the next one: each tap lands on the middle of a tile as it is
// drawn at that moment, sliding or not, and the gap that slides past under it takes none of them.
TEST_F(DrawClubPuzzles, QuickTapsOnTheTilesWhereTheyAreDrawnSolveIt) {
  child.LookAt("TilePuzzle");
  Field field = LookAtThePuzzle().first;
  std::vector<int> taps = PlanTaps(field);
  if (taps.empty()) taps.push_back(CellOf(0, 2));
  const int64_t before = Diamonds();
  child.ForgetEvents();
  constexpr double kFrame = 1.0 / 60, kGaps[] = {0.05, 0.07, 0.1};
  for (size_t tap = 0; tap < taps.size(); ++tap) {
    const int cell = taps[tap], gap = SlidingTiles::GapOf(field);
    const std::string number = std::to_string(field[cell]);
    const std::vector<SeenNode> numbers = child.FindAll("TilePuzzle/Tiles/*/Number");
    const auto drawn = std::ranges::find(numbers, number, &SeenNode::text);
    ASSERT_NE(drawn, numbers.end()) << number;
    child.Press(drawn->screen);  // a frame down, a frame up: the slides go on meanwhile
    child.Lift();
    child.Wait(kGaps[tap % std::size(kGaps)] - 2 * kFrame);
    std::swap(field[cell], field[gap]);
  }
  child.Wait(0.3);
  EXPECT_TRUE(Heard("SFX_puzzle_done")) << "now " << testing::PrintToString(LookAtThePuzzle().first);
  child.WaitFor("the five diamonds", [&] { return Diamonds() == before + 5; }, 3);
}

TEST_F(DrawClubPuzzles, ThePaintJarsInRainbowOrderPayOnce) {
  child.LookAt("ColorShelf");
  const int64_t before = Diamonds();
  const auto jars_by_place = [&] {
    std::vector<SeenNode> jars = child.FindAll("ItemColorsInOrderActivity");
    std::ranges::sort(jars, {}, [](const SeenNode& jar) { return jar.world.x; });
    return jars;
  };
  const size_t count = jars_by_place().size();
  ASSERT_EQ(count, 6u);
  // She puts the jar of each colour in turn where it belongs, on top of the one that stands there.
  for (size_t place = 0; place < count; ++place) {
    const std::vector<SeenNode> jars = jars_by_place();
    const auto wanted = std::ranges::find_if(
        jars, [&](const SeenNode& jar) { return jar["orderIndex"].Integer() == static_cast<int64_t>(place); });
    ASSERT_NE(wanted, jars.end());
    if (wanted->id == jars[place].id) continue;
    EXPECT_EQ(Diamonds(), before) << "not in order yet";
    child.Bring(At(*wanted), At(jars[place]));
    child.Wait(0.6);
  }
  for (size_t place = 0; place < count; ++place) EXPECT_EQ(jars_by_place()[place]["orderIndex"].Integer(), place);
  child.WaitFor("the five diamonds", [&] { return Diamonds() == before + 5; });

  // Out of order and back again pays nothing more.
  const std::vector<SeenNode> jars = jars_by_place();
  child.Bring(At(jars[0]), At(jars[1]));
  child.Wait(0.6);
  child.Bring(At(jars[0]), At(jars_by_place()[0]));
  child.Wait(1);
  EXPECT_EQ(jars_by_place()[0].id, jars[0].id);
  EXPECT_EQ(Diamonds(), before + 5);
}

TEST_F(DrawClubPuzzles, TheTaxiRunsItsTankDryAndThePumpFillsItAgain) {
  child.LookAt("Taxi");
  const auto tank_full = [&] { return child.Find("TaxiTankerController")["isTankFull"].Bool(); };
  const engine::Vec3 nozzle_home = child.Find("Nozzle").world;

  child.Bring("Nozzle", "TaxiTankTaker");  // a full tank takes no nozzle
  child.Wait(1);
  EXPECT_LT(glm::distance(child.Find("Nozzle").world, nozzle_home), 0.05f);
  EXPECT_TRUE(Heard("SFX_put_fuel_dispenser"));

  child.ForgetEvents();
  child.Tap("Taxi");
  child.WaitForEvent("sound", "SFX_car_starter");
  child.Wait(1);
  EXPECT_TRUE(child.Find("Taxi/Body/Headlight").active);
  child.WaitFor("the tank to run dry", [&] { return !tank_full(); }, 10);
  EXPECT_FALSE(child.FindAll("Taxi/Body/Headlight", /*inactive_too=*/true).at(0).active);
  child.ForgetEvents();
  child.Tap("Taxi");
  child.Wait(0.5);
  EXPECT_FALSE(Heard("SFX_car_starter")) << "an empty taxi does not start";

  child.Bring("Nozzle", "TaxiTankTaker");
  child.WaitForEvent("sound", "SFX_fuel_in_car_tank");
  child.WaitFor("a full tank", tank_full, 5);
  child.Wait(1);
  EXPECT_LT(glm::distance(child.Find("Nozzle").world, nozzle_home), 0.05f) << "the nozzle glides home";

  // It kept its mark from running dry: the first tap only clears it, the second starts it.
  child.ForgetEvents();
  child.Tap("Taxi");
  child.Wait(0.5);
  EXPECT_FALSE(Heard("SFX_car_starter"));
  child.Tap("Taxi");
  child.WaitForEvent("sound", "SFX_car_starter");
}

TEST_F(DrawClubPuzzles, AGlassUnderTheJuicerFillsWithJuice) {
  child.LookAt("Juicer");
  child.Tap("JuiserActiivity");  // with no glass it does nothing
  child.Wait(0.3);
  EXPECT_FALSE(child.FindAll("Juicer/Stream", /*inactive_too=*/true).at(0).active);

  child.Drag("EmptyGlassManyActivity", "JuiserTaker");  // from the stack, which stands for the glass
  child.Wait(0.5);
  child.ForgetEvents();
  child.Tap("JuiserActiivity");
  child.Wait(0.4);
  EXPECT_TRUE(child.Find("Juicer/Stream").active);
  EXPECT_TRUE(Heard("SFX_juice_in_plastic_cup"));
  child.WaitFor("the juice to stop", [&] { return !child.FindAll("Juicer/Stream", true).at(0).active; }, 3);
  EXPECT_THAT(child.FindAll("EmptyGlassController"),
              testing::Contains(testing::Truly([](const SeenNode& glass) { return glass["isFull"].Bool(); })));
}

TEST_F(DrawClubPuzzles, TheColoursInOrderSignLeavesTheClub) {
  child.LookAt("ColorsInOrderSign");
  EXPECT_EQ(child.Find("RoomEnterController")["_scene"].Text(), "ColorsInOrder");
  child.Tap("ColorsInOrderSign");
  child.Until("ColorsInOrder", 10);
}

// The player fails on any error the game logs, such as a second switch asked for while one is under way.
TEST_F(DrawClubPuzzles, AFingerLetGoOfTheSignAfterHomeWasPressedLeavesOnlyForTheMap) {
  child.LookAt("ColorsInOrderSign");
  child.Press("ColorsInOrderSign", 0);
  child.Press("Home", 1);
  child.Lift(1);
  child.Wait(0.1);
  child.Lift(0);
  child.Until("Map", 10);
}

}  // namespace
