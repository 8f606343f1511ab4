/*
 * Checks the flask puzzle in two parts: the levels that the generator makes, and play on a table
 * of authored levels. The table tests call Lay first, which marks the finger's lesson as done,
 * loads the scene with the given levels and starts the game. Taps then go through the main camera
 * to a flask, and time has to run on before the contents, heights and sounds are read. A flask's
 * contents are listed from the bottom up, so the last number is the liquid on top.
 */
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "minigames/art/water_color_sort/game_logic.h"
#include "support/touch.h"

namespace Game::DrawClub::WaterColorSort::Scripts {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Scrambling moves units from flask to flask, so this total must stay at 16 however a level was
// mixed.
size_t Units(const Holders& holders) {
  size_t units = 0;
  for (const std::vector<int>& holder : holders) units += holder.size();
  return units;
}

TEST(WaterColorSortLevels, AreFourColoursOfFourInFiveFlasksAndNeverComeOutSorted) {
  LoadTestScene("- {node: Levels, DefaultLevelGenerator: {}}");
  const Ref<DefaultLevelGenerator> generator = World::Find<DefaultLevelGenerator>();
  // Levels are drawn at random, so one good level would show little.
  for (int level = 0; level < 300; ++level) {
    const Holders holders = generator->GenerateLevel();
    ASSERT_EQ(holders.size(), 5u);
    std::map<int, int> colours;
    for (const std::vector<int>& holder : holders) {
      EXPECT_LE(holder.size(), 4u);
      for (const int colour : holder) ++colours[colour];
    }
    // Sixteen units in five flasks of four leave room for four more, without which nothing could
    // be poured.
    EXPECT_EQ(colours, (std::map<int, int>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
    EXPECT_FALSE(IsSolved(holders));
  }
}

TEST(WaterColorSortLevels, StartSortedAndEachMoveUndoesAPour) {
  // The last argument is the number of scrambling moves; with none the level comes out as it was
  // built, four full flasks and an empty one.
  const Holders sorted = DefaultLevelGenerator::GenerateLevel(5, 4, 0);
  EXPECT_TRUE(IsSolved(sorted));
  EXPECT_EQ(std::ranges::count_if(sorted, [](const auto& holder) { return holder.empty(); }), 1);
  EXPECT_EQ(Units(sorted), 16u);

  // The only flask with room is the empty one: a unit goes there from the top of a full one.
  std::vector<size_t> sizes;
  for (const std::vector<int>& holder : DefaultLevelGenerator::GenerateLevel(5, 4, 1)) sizes.push_back(holder.size());
  // Which flask gave the unit differs from run to run, so the sizes are compared in order of size.
  std::ranges::sort(sizes);
  EXPECT_THAT(sizes, ElementsAre(1, 3, 4, 4, 4));
}

// Authored so that a scramble can do nothing: it gives up rather than hang.
TEST(WaterColorSortLevels, ValuesThatAllowNoScrambleStillGiveALevel) {
  LoadTestScene("- {node: Levels, DefaultLevelGenerator: {swapsRange: [0, 0]}}");
  EXPECT_EQ(Units(World::Find<DefaultLevelGenerator>()->GenerateLevel()), 16u);
}

// LEVELS is a mark that Lay replaces before the scene is read. The search for it minds upper and
// lower case, so it passes over the "levels" key before it.
constexpr char kTable[] = R"(
- {node: Camera, tag: MainCamera, at: [0, 1.8, -10], Camera: {half_height: 5.2}}
- node: Game
  GameLogic: {LevelGenerator: ., colorsData: flask_colours, gameFactory: ., tutorial: ., roundsText: /Hud/Rounds/Text, roundsPanel: /Hud/Rounds}
  GameFactory: {flask: flask, parent: /Flasks}
  Tutorial: {}
  TutorialLevelGenerator: {levels: [LEVELS]}
  DefaultLevelGenerator: {}
  LevelGeneratorReplacer: {tutorialLevelGenerator: ., defaultLevelGenerator: ., gameLogic: .}
- {node: Flasks}
- {node: Hud, Canvas: {}, children: [{node: Rounds, active: false, children: [{node: Text, Label: {}}]}]}
)";

// A table of flasks with the levels given, the finger's lesson done.
class WaterColorSortTable : public testing::Test {
 protected:
  // The setting is written before the scene loads, so that the game finds the lesson already done
  // when it begins.
  void Lay(std::string_view levels) {
    Settings::SetInt("Water_Color_Sort_Tutorial", 1);
    std::string scene = kTable;
    scene.replace(scene.find("LEVELS"), 6, levels);
    LoadTestScene(scene, "minigames/art/water_color_sort");
    logic = World::Find<GameLogic>();
    logic->Begin();
    RunFrames();
  }

  std::vector<Ref<Flask>> Flasks() const { return World::FindNode("Flasks")->FindAllBelow<Flask>(); }
  std::vector<int> Holds(int flask) const { return Flasks().at(flask)->Model->Liquids; }
  float Height(int flask) const { return Flasks().at(flask)->GetNode()->Position().y; }
  // The point is 1.5 units up in the flask's own space, so a lifted flask is still hit. The wait
  // lets it finish rising or sinking before its height is read.
  void Tap(int flask) {
    TapAt(Camera::Main()->WorldToScreen(Flasks().at(flask)->GetNode()->ToWorld(Vec2(0, 1.5f))));
    RunSeconds(0.4);
  }
  // Tap, tap, and the whole pour.
  void Pour(int from, int to) {
    // Each Tap already takes 0.4 seconds, so with the wait below a Pour lasts four seconds in all.
    Tap(from);
    Tap(to);
    RunSeconds(3.2);
  }
  std::string Counter() const { return World::FindNode("Hud/Rounds/Text")->Get<Label>()->text; }

  Ref<GameLogic> logic;
};

TEST_F(WaterColorSortTable, PoursTheWholeTopRunAsFarAsThereIsRoom) {
  Lay("{HolderLiquids: [{Liquids: [0, 1, 1, 1]}, {Liquids: [2, 1]}, {Liquids: []}]}");
  EXPECT_EQ(Counter(), "0/5");
  Pour(0, 1);
  // Three units of colour 1 are on top and flask 1 has room for 4 - 2 = 2, so two go over and one
  // stays behind.
  EXPECT_THAT(Holds(0), ElementsAre(0, 1));
  EXPECT_THAT(Holds(1), ElementsAre(2, 1, 1, 1));
  EXPECT_THAT(Recorded("sound"), testing::Contains("SFX_juice_in_plastic_cup"));
  EXPECT_FLOAT_EQ(Height(0), 0) << "lowered again";

  // Into a full flask, or onto another colour, nothing pours and nothing sounds; she may choose another flask.
  Pour(0, 1);
  EXPECT_THAT(Holds(1), ElementsAre(2, 1, 1, 1));
  // A refused pour leaves the first flask chosen, one unit up, which is why a single tap on flask
  // 2 is enough next.
  EXPECT_FLOAT_EQ(Height(0), 1) << "still lifted";
  Tap(2);
  RunSeconds(3.2);
  EXPECT_THAT(Holds(0), ElementsAre(0));
  EXPECT_THAT(Holds(2), ElementsAre(1));
  Pour(2, 0);
  EXPECT_THAT(Holds(0), ElementsAre(0));
  // Four pours were tried; the one into the full flask and the one onto another colour were
  // refused and stay silent.
  EXPECT_EQ(std::ranges::count(Recorded("sound"), "SFX_juice_in_plastic_cup"), 2);
}

TEST_F(WaterColorSortTable, AFullFlaskOfOneColourStaysDownAndTakesNothing) {
  Lay("{HolderLiquids: [{Liquids: [3, 3, 3, 3]}, {Liquids: [3]}, {Liquids: [0, 1, 0, 1]}]}");
  Tap(0);
  EXPECT_FLOAT_EQ(Height(0), 0);
  // The colours match here, so it is the full flask that refuses, not the colour rule.
  Pour(1, 0);
  EXPECT_THAT(Holds(0), ElementsAre(3, 3, 3, 3));
  // Flask 1 is still chosen after the refusal. Left up, it would make the next tap an attempt to
  // pour into flask 2 instead of lifting it.
  Tap(1);  // down again
  Tap(2);
  EXPECT_FLOAT_EQ(Height(2), 1) << "a full flask of mixed colours can be lifted";
  EXPECT_THAT(Recorded("sound"), testing::Not(testing::Contains("SFX_give_ice_cream_ZUM"))) << "full from the start";
}

TEST_F(WaterColorSortTable, ASolvedLevelCountsAndTheNextKeepsTheFlasksItDoesNotUse) {
  Lay("{HolderLiquids: [{Liquids: [2, 2]}, {Liquids: [2, 2]}]}, {HolderLiquids: [{Liquids: [1]}]}");
  // Remembered from the first level, to show later that the second one does not move this flask.
  const float right = Flasks().at(1)->GetNode()->Position().x;
  RunSeconds(4);  // the first words are over
  // Flask 1 then holds four units of colour 2 and flask 0 is empty, which solves the level.
  Pour(0, 1);
  const std::vector<std::string> sounds = Recorded("sound");
  EXPECT_THAT(sounds, testing::Contains("SFX_give_ice_cream_ZUM"));
  // One of four spoken lines may follow, so whichever was said is accepted.
  EXPECT_TRUE(std::ranges::any_of(sounds, [](const std::string& name) {
    return name == "zumclub_16" || name == "zumclub_17" || name == "zumclub_20" || name == "zumclub_21";
  }));
  EXPECT_EQ(Counter(), "1/5");

  // A level of one flask stands in the middle; the other flask stays as it was.
  RunSeconds(2);
  ASSERT_EQ(Flasks().size(), 2u);
  // Flask 0 is used again for the new level: it moves to the middle and gets the new liquid, while
  // flask 1 keeps its place and the four units poured into it.
  EXPECT_EQ(Flasks()[0]->GetNode()->Position(), Vec3(0, 0, 0));
  EXPECT_THAT(Holds(0), ElementsAre(1));
  EXPECT_FLOAT_EQ(Flasks()[1]->GetNode()->Position().x, right);
  EXPECT_THAT(Holds(1), ElementsAre(2, 2, 2, 2));
}

TEST_F(WaterColorSortTable, ScrambledLevelsFollowTheLastAuthoredOne) {
  Lay("{HolderLiquids: [{Liquids: [2, 2]}, {Liquids: [2, 2]}]}");
  // With one authored level, the switch has already happened once that level is on the table,
  // before it is solved.
  EXPECT_EQ(logic->LevelGenerator, World::Find<DefaultLevelGenerator>());
}

}  // namespace
}  // namespace Game::DrawClub::WaterColorSort::Scripts
