// The gradient's field played by hand on a pitch of 0.7, where sums of the pitch miss the heights of rows 2 and 5.
#include "engine/platform/settings.h"
#include "engine/scene/world.h"
#include "minigames/art/colors_in_order/tiles.h"
#include "support/support.h"

namespace ColorsInOrder {
namespace {

constexpr int kSide = 7;
constexpr float kPitch = 0.7f;

class Field : public testing::Test {
 protected:
  // No inner tile is pinned: a stored count under the floor and two is taken as it is.
  Field() {
    Settings::SetInt(FieldController::DIFFICULTY_KEY, 0);
    std::string colours, sweeps;
    for (int i = 0; i < kSide * kSide; ++i)
      colours += fmt::format("{}\"#{:02x}{:02x}80\"", i ? ", " : "", i * 5, 250 - i * 5);
    for (int r = 0; r < kSide; ++r) sweeps += fmt::format("{}./Sweeps/Row{}", r ? ", " : "", r);
    LoadTestScene(fmt::format(R"(
- {{node: Template, at: [50, 50], template: gradient_tile, scale: {}}}
- node: Field
  FieldController: {{boxTemplate: /Template, boxesHolder: ./Tiles, boxesColors: [{}], finishParticle: [{}], elementsCount: 7}}
  children:
    - {{node: Tiles}}
    - {{node: Sweeps, children: [{{node: Row<i>, template: row_sweep, with: {{y: 0}}, repeat: {{count: 7, step: [0, {}]}}}}]}}
)",
                              kPitch, colours, sweeps, kPitch),
                  "minigames/art/colors_in_order");
    field = World::Find<FieldController>();
    field->StartGame();
    field->fieldComplete.Add(field, [this] { complete = true; });
  }

  // The tile of that home row and column.
  Ref<Puzzle> Tile(int line, int column) const {
    for (const auto& row : field->Field()) {
      for (const Ref<Puzzle>& tile : row) {
        if (tile->Line() == line && (tile->Index() - 1) % kSide == column) return tile;
      }
    }
    return nullptr;
  }

  void Swap(int line, int column, int other_line, int other_column) {
    field->Swap(Tile(line, column), Tile(other_line, other_column), true);
    RunSeconds(4);
  }

  Ref<FieldController> field;
  bool complete = false;
};

TEST_F(Field, EveryRowAboveOneThatVanishesLandsOnTheRowBelowIt) {
  ASSERT_EQ(field->StaticCount(), 0);
  Swap(4, 1, 4, 2);  // row 4 stays out of order throughout
  for (const int line : {2, 5}) {
    SCOPED_TRACE(line);
    const size_t rows = field->Field().size();
    Swap(line, 1, line, 3);
    ASSERT_EQ(field->Field().size(), rows) << "mixed, it stays";
    Swap(line, 1, line, 3);
    ASSERT_EQ(field->Field().size(), rows - 1) << "back in order, it goes";
    for (size_t r = 0; r < field->Field().size(); ++r) {
      for (const Ref<Puzzle>& tile : field->Field()[r]) {
        EXPECT_FLOAT_EQ(tile->GetNode()->LocalPosition().y, kPitch * static_cast<float>(r)) << "row " << r;
      }
    }
  }
  EXPECT_FALSE(complete);
  EXPECT_THAT(Recorded("log"), testing::Contains("Finish"));

  Swap(4, 1, 4, 2);  // the last row out of order: it goes, and so does the field, row by row
  RunSeconds(4);
  EXPECT_TRUE(complete);
  EXPECT_TRUE(field->Field().empty());
  EXPECT_EQ(Settings::GetInt(FieldController::DIFFICULTY_KEY), 0);
}

}  // namespace
}  // namespace ColorsInOrder
