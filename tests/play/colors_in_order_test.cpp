// The drawing club's two colours-in-order games, entered from its puzzle room and played to their panels by touch.
#include <cmath>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "support/club_visitor.h"

namespace {

constexpr char kClub[] = "DrawClubLocation";
constexpr char kDiamonds[] = "ResourceCount-Diamonds";
constexpr char kDifficulty[] = "ColorsInOrder2Difficulty";
constexpr int kSide = 7;       // tiles to a row of the gradient
constexpr float kGrab = 0.9f;  // how far above its foot a bottle is held
const engine::Vec3 kUp(0, kGrab, 0);

// A tile's column in the solved field, and whether it belongs to the border.
int ColumnOf(const SeenNode& tile) { return static_cast<int>((tile["index"].Integer() - 1) % kSide); }
bool OnTheBorder(const SeenNode& tile) {
  const int64_t line = tile["line"].Integer();
  const int column = ColumnOf(tile);
  return line == 0 || line == kSide - 1 || column == 0 || column == kSide - 1;
}

class ColorsInOrderPlay : public testing::Test {
 protected:
  ColorsInOrderPlay() {
    child.Tap("Clubs/Art");
    child.Until(kClub);
    child.Wait(2);
  }

  int64_t Diamonds() { return child.Setting(kDiamonds).Integer(); }

  // The bottles of one shelf, from left to right.
  std::vector<SeenNode> BottlesOf(const std::string& shelf) {
    std::vector<SeenNode> bottles = child.FindAll("BottleController:path=" + shelf + "/");
    std::ranges::sort(bottles, {}, [](const SeenNode& bottle) { return bottle.world.x; });
    return bottles;
  }

  // Carries a bottle by its middle, up and over to where another stands (which may be where it was).
  void Carry(const SeenNode& bottle, engine::Vec3 foot) {
    child.Press(child.ScreenPoint(bottle.world + kUp));
    child.MoveTo(child.ScreenPoint(bottle.world + kUp + engine::Vec3(0, 1, 0)), 0.2);
    child.MoveTo(child.ScreenPoint(foot + kUp), 0.3);
    child.Lift();
    child.Wait(1.7);  // the bottles that make room glide a fifth of a second a unit
  }

  // The shelf put in rising order, one bottle at a time, each into its place.
  void OrderTheShelf(const std::string& shelf) {
    child.ForgetEvents();
    const std::vector<SeenNode> start = BottlesOf(shelf);
    ASSERT_EQ(start.size(), 6u);
    std::vector<engine::Vec3> slots;
    for (const SeenNode& bottle : start) slots.push_back(bottle.world);
    bool carried = false;
    for (size_t place = 0; place < slots.size() && !child.Happened("log", "Equal!!!"); ++place) {
      const std::vector<SeenNode> bottles = BottlesOf(shelf);
      const auto wanted = std::ranges::find_if(
          bottles, [&](const SeenNode& bottle) { return bottle["index"].Integer() == static_cast<int64_t>(place); });
      ASSERT_NE(wanted, bottles.end());
      if (wanted->id == bottles[place].id) continue;
      Carry(*wanted, slots[place]);
      carried = true;
    }
    if (!carried) Carry(BottlesOf(shelf)[0], slots[0]);  // mixed into order already: it counts at the first drop
    child.WaitForEvent("sound", "SFX_line_done_in_puzzle", 3);
    EXPECT_TRUE(child.Happened("log", "Equal!!!"));
    child.Wait(1.6);  // the camera moves on
  }

  // The gradient's tiles as they stand now.
  std::vector<SeenNode> Tiles() { return child.FindAll("Puzzle"); }
  int InnerTilesFixed() {
    int fixed = 0;
    for (const SeenNode& tile : Tiles()) fixed += tile["isStatic"].Bool() && !OnTheBorder(tile);
    return fixed;
  }

  // Swaps a tile that stands out of place with the one on its place, until every row has gone. The row that a tile
  // belongs to is wherever the left border tile of its row stands now.
  void SolveTheGradient() {
    for (int swaps = 0; swaps < 80 && !child.Sees("ColorsInOrderWinPanel"); ++swaps) {
      const std::vector<SeenNode> tiles = Tiles();
      if (tiles.empty()) break;
      std::map<int64_t, float> row_height;  // home row to the height of its left border tile
      float left = 1e9f, pitch = 0;
      for (const SeenNode& tile : tiles) {
        left = std::min(left, tile.world.x);
        if (ColumnOf(tile) == 0) row_height[tile["line"].Integer()] = tile.world.y;
      }
      for (const SeenNode& tile : tiles) pitch = std::max(pitch, (tile.world.x - left) / (kSide - 1));
      const auto place_of = [&](const SeenNode& tile) {
        return engine::Vec2(left + pitch * static_cast<float>(ColumnOf(tile)), row_height.at(tile["line"].Integer()));
      };
      const auto at = [&](engine::Vec2 place) {
        return std::ranges::find_if(tiles, [&](const SeenNode& tile) {
          return std::abs(tile.world.x - place.x) < 0.1f && std::abs(tile.world.y - place.y) < 0.1f;
        });
      };
      const auto astray = std::ranges::find_if(tiles, [&](const SeenNode& tile) {
        if (tile["isStatic"].Bool() || !row_height.contains(tile["line"].Integer())) return false;  // one vanishing
        const auto there = at(place_of(tile));
        return there != tiles.end() && there->id != tile.id;
      });
      if (astray == tiles.end()) {
        child.Wait(0.5);  // rows still vanishing
        continue;
      }
      const SeenNode& there = *at(place_of(*astray));
      ASSERT_FALSE(there["isStatic"].Bool()) << "a fixed tile stands on its own place";
      child.ForgetEvents();
      child.Tap(*astray);
      child.Tap(there);
      child.Wait(0.7);
      if (child.Happened("log", "Finish")) child.Wait(2.2);
    }
  }

  // Takes the diamonds, which the panel doubles, where there are any, and goes on.
  void LeaveThePanel() {
    child.WaitFor("a button of the panel", [&] { return child.Sees("Accept") || child.Sees("Leave"); }, 10);
    if (child.Sees("Accept")) {
      child.Wait(1);
      child.Tap("Accept");
      child.WaitToSee("Leave", 10);
    }
    child.Wait(6);  // it grows when its turn comes
    child.Tap("Leave");
    child.Until(kClub);
    child.Wait(2);
  }

  void EnterTheGradient() {
    child.LookAt("ColorPuzzle2Entry");
    child.Bring("PersonageActivity", "EntryPointController:nextCabinet=COLOR_PUZZLE2");
    child.Until("ColorsInOrder2");
    child.Wait(1);
  }

  ClubVisitor child{{.scene = "Map", .settings = PastTheSportLessons({{"MapTutorial", 1}, {kDiamonds, 100}})}};
};

TEST_F(ColorsInOrderPlay, TheSignLeadsToTheShelvesAndThreeShelvesInOrderOpenAPanelThatPaysNothing) {
  child.LookAt("ColorsInOrderSign");
  child.Tap("ColorsInOrderSign");
  child.Until("ColorsInOrder");
  child.Wait(1.8);

  // A bottle let go away from its shelf flies back.
  const SeenNode first = BottlesOf("Rainbow")[0];
  child.Drag(child.ScreenPoint(first.world + kUp), child.ScreenPoint(first.world + engine::Vec3(0, 3, 0)), 0.3);
  child.Wait(0.5);
  EXPECT_LT(glm::distance(child.LookAgain(first).world, first.world), 0.01f);
  EXPECT_TRUE(child.Happened("sound", "SFX_take_paint_container"));
  EXPECT_TRUE(child.Happened("sound", "SFX_put_paint_container"));

  // While one finger carries a bottle, a second finger neither lifts another nor drops it.
  std::vector<SeenNode> bottles = BottlesOf("Rainbow");
  child.Press(child.ScreenPoint(bottles[0].world + kUp), 0);
  child.MoveTo(child.ScreenPoint(bottles[0].world + engine::Vec3(0.3, 2.2, 0)), 0.2, 0);
  child.Press(child.ScreenPoint(bottles[5].world + kUp), 1);
  child.MoveTo(child.ScreenPoint(bottles[3].world + kUp), 0.2, 1);
  child.Lift(1);
  child.Wait(0.3);
  EXPECT_LT(glm::distance(child.LookAgain(bottles[5]).world, bottles[5].world), 0.01f);
  EXPECT_GT(glm::distance(child.LookAgain(bottles[0]).world, bottles[0].world), 1.f) << "still on the first finger";
  child.MoveTo(child.ScreenPoint(bottles[0].world + kUp), 0.2, 0);
  child.Lift(0);
  child.Wait(0.6);
  EXPECT_LT(glm::distance(child.LookAgain(bottles[0]).world, bottles[0].world), 0.01f);

  // That was the first drop on the shelf; two more that change nothing bring out the numbers on the bottles.
  const auto hint_shown = [&] {
    return std::ranges::any_of(child.FindAll("Hint:path=Rainbow/"),
                               [](const SeenNode& hint) { return hint["color"].Items().at(3).Float() > 0.2; });
  };
  EXPECT_FALSE(hint_shown());
  for (int drop = 1; drop < 3 && !child.Happened("log", "Equal!!!"); ++drop) {
    if (drop == 2) EXPECT_FALSE(hint_shown());
    bottles = BottlesOf("Rainbow");
    Carry(bottles[5], bottles[5].world);
  }
  if (!child.Happened("log", "Equal!!!")) child.WaitFor("the numbers", hint_shown, 1.5);

  for (const char* shelf : {"Rainbow", "Berries", "Sea"}) {
    SCOPED_TRACE(shelf);
    OrderTheShelf(shelf);
  }
  child.WaitToSee("ColorsInOrderWinPanel", 5);
  EXPECT_EQ(Diamonds(), 100);
  LeaveThePanel();
  EXPECT_EQ(Diamonds(), 100);
}

TEST_F(ColorsInOrderPlay, TheGradientPaysTenAndPinsTwoTilesFewerTheNextTime) {
  EnterTheGradient();
  EXPECT_EQ(InnerTilesFixed(), 12);
  child.Tap(Tiles()[24]);  // the middle, before the tiles are mixed
  child.WaitForEvent("sound", "SFX_mix_colors_in_puzzle", 4);
  child.WaitForEvent("sound", "zumclub_69", 1);
  child.Wait(0.6);
  EXPECT_FALSE(child.Happened("sound", "SFX_swap_color_in_puzzle"));

  SolveTheGradient();
  child.WaitToSee("ColorsInOrderWinPanel", 15);
  EXPECT_EQ(Diamonds(), 110);
  EXPECT_EQ(child.Setting(kDifficulty), 12);
  LeaveThePanel();
  EXPECT_EQ(Diamonds(), 120);

  EnterTheGradient();
  EXPECT_EQ(InnerTilesFixed(), 10);
  child.Wait(3.4);
  SolveTheGradient();
  child.WaitToSee("ColorsInOrderWinPanel", 15);
  EXPECT_EQ(Diamonds(), 130);
  EXPECT_EQ(child.Setting(kDifficulty), 10);
  LeaveThePanel();
  EXPECT_EQ(Diamonds(), 140);
}

// A tile dragged onto another swaps the two, with the sound of a swap, as tapping the one and then the other does.
TEST(ColorsInOrder2Drag, ATileDraggedOntoAnotherSwapsTheTwo) {
  Player child({.scene = "ColorsInOrder2"});
  child.WaitForEvent("sound", "SFX_mix_colors_in_puzzle", 5);
  child.Wait(0.6);
  std::vector<SeenNode> tiles = child.FindAll("Puzzle");
  float left = 1e9f, bottom = 1e9f, pitch = 0;
  for (const SeenNode& tile : tiles) left = std::min(left, tile.world.x), bottom = std::min(bottom, tile.world.y);
  for (const SeenNode& tile : tiles) pitch = std::max(pitch, (tile.world.x - left) / (kSide - 1));
  const auto home = [&](const SeenNode& tile) {
    return engine::Vec2(left + pitch * static_cast<float>(ColumnOf(tile)),
                        bottom + pitch * static_cast<float>(tile["line"].Integer()));
  };
  const auto is_at = [](const SeenNode& tile, engine::Vec2 place) {
    return glm::distance(engine::Vec2(tile.world), place) < 0.05f;
  };
  std::erase_if(tiles, [](const SeenNode& tile) { return tile["isStatic"].Bool(); });
  ASSERT_GE(tiles.size(), 2u);
  // Two that the swap takes home neither, so that no row of theirs is done and vanishes.
  const SeenNode& from = tiles.front();
  const auto onto = std::ranges::find_if(tiles, [&](const SeenNode& tile) {
    return tile.id != from.id && !is_at(tile, home(from)) && !is_at(from, home(tile));
  });
  ASSERT_NE(onto, tiles.end());
  child.ForgetEvents();
  child.Drag(from, *onto);
  child.Wait(0.7);
  EXPECT_TRUE(child.Happened("sound", "SFX_swap_color_in_puzzle"));
  EXPECT_NEAR(glm::distance(child.LookAgain(from).world, onto->world), 0, 0.05f);
  EXPECT_NEAR(glm::distance(child.LookAgain(*onto).world, from.world), 0, 0.05f);

  // And the two can be taken again, by a tap as by a drag.
  child.ForgetEvents();
  child.Tap(*onto);
  child.Tap(from);
  child.Wait(0.7);
  EXPECT_TRUE(child.Happened("sound", "SFX_swap_color_in_puzzle"));
  EXPECT_NEAR(glm::distance(child.LookAgain(from).world, from.world), 0, 0.05f);
}

// What is stored is the count just played, which the next game eases by two down to the floor of four; a count that
// is none, or that could pin every tile, gives the default.
TEST(ColorsInOrder2Difficulty, AStoredCountOutOfRangeGivesTheDefault) {
  const struct {
    const char* said;
    engine::Data stored;
    int fixed;
  } cases[] = {{"soup", engine::Data("soup"), 12}, {"-1", engine::Data(-1), 12}, {"24", engine::Data(24), 12},
               {"23", engine::Data(23), 21},       {"8", engine::Data(8), 6},    {"5", engine::Data(5), 5}};
  for (const auto& [said, stored, fixed] : cases) {
    SCOPED_TRACE(said);
    Player child({.scene = "ColorsInOrder2", .settings = {{kDifficulty, stored}}});
    int pinned = 0;
    for (const SeenNode& tile : child.FindAll("Puzzle")) pinned += tile["isStatic"].Bool() && !OnTheBorder(tile);
    EXPECT_EQ(pinned, fixed);
  }
}

// The gradient's studio: the pots of paint on the floor and the splashes on the wall show whole or not at all at every
// shape, clear of Home and of the easel.
TEST(ColorsInOrder2Studio, ThePotsAndTheSplashesShowWholeOrNotAtAllAndClearOfTheEaselAndHome) {
  int shown = 0;
  for (const char* screen : {"1024x768", "1280x720", "1600x720"}) {
    SCOPED_TRACE(screen);
    Player child({.scene = "ColorsInOrder2", .arguments = {"--size", screen}, .data_folder = screen});
    child.Wait(1);
    const engine::Rect whole{{0, 0}, child.ScreenSize()};
    const SeenNode easel = child.Find("Easel"), home = child.Find("Hud/Home");
    ASSERT_TRUE(easel.bounds && home.bounds);
    const std::vector<SeenNode> things = child.FindAll("Studio/*");
    ASSERT_EQ(things.size(), 4u);
    for (const SeenNode& thing : things) {
      ASSERT_TRUE(thing.bounds) << thing.path;
      if (!thing.bounds->Overlaps(whole)) continue;
      ++shown;
      EXPECT_TRUE(whole.Contains(thing.bounds->min) && whole.Contains(thing.bounds->max)) << thing.path << " is cut";
      EXPECT_FALSE(thing.bounds->Overlaps(*easel.bounds)) << thing.path << " against the easel";
      EXPECT_FALSE(thing.bounds->Overlaps(*home.bounds)) << thing.path << " under Home";
    }
  }
  EXPECT_EQ(shown, 10) << "the pots at every shape, the splashes from 16:9";
}

// The whole shop is seen at the start, so no painting between the shelves repeats another.
TEST(ColorsInOrderShop, EveryShelfHangsPaintingsOfItsOwn) {
  Player child({.scene = "ColorsInOrder"});
  std::set<std::string> pictures;
  const std::vector<SeenNode> paintings = child.FindAll("Sprite:path=/Paintings/");
  for (const SeenNode& painting : paintings) {
    EXPECT_TRUE(painting.visible) << painting.path;
    EXPECT_TRUE(pictures.insert(painting["picture"].Text()).second) << painting["picture"].Text() << " hangs twice";
  }
  EXPECT_EQ(paintings.size(), 6u);
}

}  // namespace
