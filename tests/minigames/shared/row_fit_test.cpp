/*
 * Loads a camera that fits a row of nodes and reads its half_height after nodes are switched on
 * and off. The authored height of 3 acts as a floor: at 16:9 it shows about 10.7 units across, and
 * a wider row makes the camera grow.
 */
#include "engine/render/camera.h"
#include "support/support.h"

namespace {

// Two things a unit either side of the middle, and two more far out that come later.
constexpr char kRow[] = R"(
- {node: Camera, at: [0, 0, -10], Camera: {half_height: 3}, RowFit: {row: /Row, margin: 1, seconds: 1}}
- node: Row
  children:
    - {node: A, at: [-1, 0]}
    - {node: B, at: [1, 5]}
    - {node: C, at: [-6, 0], active: false}
    - {node: D, at: [8, 0], active: false}
)";

TEST(RowFit, FramesAShortRowAtItsGivenSizeAndEasesOutToTheWholeRowWhenItGrows) {
  LoadTestScene(kRow);
  RunFrames();
  const Ref<Camera> camera = World::Find<Camera>();
  ASSERT_EQ(camera->Aspect(), 16.f / 9);
  // A at -1 and B at 1 with a margin of 1 make 4, well below 10.7.
  EXPECT_EQ(camera->half_height, 3) << "four units wide wants less than its own size";

  World::FindNode("Row/C", Inactive::Include)->Activate();
  World::FindNode("Row/D", Inactive::Include)->Activate();
  RunFrames();
  EXPECT_LT(camera->half_height, 3.1f) << "it eases";
  // A little longer than the authored second, so that the easing is over before the exact
  // comparison.
  RunSeconds(1.1);
  // From -6 to 8 and a unit beyond each: 16 wide.
  EXPECT_FLOAT_EQ(camera->half_height, 8 / camera->Aspect());

  World::FindNode("D")->Deactivate();
  RunSeconds(1.1);
  EXPECT_EQ(camera->half_height, 3) << "from -6 to 1 is 9 wide, which its own size shows";
}

TEST(RowFit, AnEmptyRowKeepsTheGivenSize) {
  LoadTestScene(
      "[{node: Camera, at: [0, 0, -10], Camera: {half_height: 3}, RowFit: {row: /Row, margin: 1}}, {node: Row}]");
  RunFrames();
  EXPECT_EQ(World::Find<Camera>()->half_height, 3);
}

}  // namespace
