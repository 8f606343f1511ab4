/*
 * Plays the stages of decorating a cone through their components: picking a paint, brushing it on,
 * pressing out glue and choosing a strip. Two small scenes supply the nodes, one for paints and
 * one for glue and strips. Clicks and drags are handed straight to the components, without touches
 * on the screen. A stage is started with a callback that it calls on completion, and the glue
 * stage then moves on by timed steps, so the waits in its test follow the durations written in the
 * scene.
 */
#include "engine/input/finger_events.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "minigames/art/cone/glue.h"
#include "minigames/art/cone/paints.h"
#include "support/support.h"

namespace ConeGame::GoldenFingers {
namespace {

// Two paints and a cone of two parts that lie over each other.
constexpr char kCone[] = R"(
- {node: Camera, tag: MainCamera, at: [0, 0, -10], Camera: {half_height: 5}}
- node: Cone
  children:
    - {node: Part0, tag: ConeItem, Sprite: {}, BoxCollider: {size: [2, 2], trigger: true}, ConeItem: {}}
    - {node: Part1, tag: ConeItem, at: [0.5, 0], Sprite: {}, BoxCollider: {size: [2, 2], trigger: true}, ConeItem: {}}
- node: Tubes
  children:
    - {node: Pink, ColorTube: {ColorData: /minigames/art/cone/paint_pink, state: ./Glow}, children: [{node: Glow}]}
    - {node: Sun, ColorTube: {ColorData: /minigames/art/cone/paint_sun, state: ./Glow}, children: [{node: Glow}]}
- node: Brush
  at: [4, 0]
  Brush: {drawPoint: ./Tip, paintSprite: ./Paint}
  children: [{node: Tip, at: [0, -0.5]}, {node: Paint, Sprite: {}}]
)";

// Pictures are compared by catalogue name, so a failure prints which picture was shown.
std::string PictureOf(std::string_view part) { return Catalog::NameOf(World::FindNode(part)->Get<Sprite>()->picture); }

TEST(ConeTubes, PickOneAtATimeAndATapOnThePickedOneDoesNothing) {
  LoadTestScene(kCone);
  const std::vector<Ref<ColorTube>> tubes = World::FindAll<ColorTube>();
  ASSERT_EQ(tubes.size(), 2u);
  int picks = 0;
  // Both tubes add to one counter, so a tube that is deselected must not raise OnSelected, or the
  // count would pass 2.
  for (const Ref<ColorTube>& tube : tubes) tube->OnSelected.Add(tube, [&] { ++picks; });

  tubes[0]->Button_OnClick();
  tubes[0]->Button_OnClick();
  EXPECT_EQ(picks, 1);
  EXPECT_TRUE(tubes[0]->IsSelected());
  // Glow is the tube's `state` node, switched with the selection. Inactive::Include finds it while
  // it is off as well.
  EXPECT_TRUE(World::FindNode("Tubes/Pink/Glow", Inactive::Include)->IsSelfActive());
  tubes[1]->Button_OnClick();
  EXPECT_EQ(picks, 2);
  EXPECT_FALSE(tubes[0]->IsSelected());
  EXPECT_FALSE(World::FindNode("Tubes/Pink/Glow", Inactive::Include)->IsSelfActive());
  EXPECT_TRUE(tubes[1]->IsSelected());
}

TEST(ConeBrush, PaintsEveryPartUnderItsTipAndLeansAsTheFingerRises) {
  LoadTestScene(kCone);
  const Ref<Brush> brush = World::Find<Brush>();
  // The colour must be set before the drag: it picks the blob on the brush and the picture that a
  // painted part takes.
  brush->SetColor(Catalog::Load<ConeColorData_SO>("minigames/art/cone/paint_sun"));
  EXPECT_EQ(PictureOf("Brush/Paint"), "minigames/art/cone/art/paint_blob_sun");
  int painted = 0;
  brush->OnPainted.Add(brush, [&] { ++painted; });

  const Ref<Camera> camera = Camera::Main();
  const auto at = [&](Vec2 world) {
    FingerEvent event;
    event.position = camera->WorldToScreen(world);
    // Drag events carry screen positions, so the world point is converted by the camera. The
    // checks can then speak in the cone's own units.
    return event;
  };
  const float screen_top = static_cast<float>(Screen::Height());
  // The height at which the drag begins is the one from which the lean is reckoned, so a finger
  // still at that height leaves the brush upright.
  brush->OnDragBegin(at({4, 0}));
  brush->OnDrag(at({4, 0}));
  EXPECT_EQ(painted, 0) << "away from the cone";
  // remainder folds the angle into -180 to 180, so that 359.99 counts as nearly 0.
  EXPECT_NEAR(std::remainder(brush->GetNode()->Angle(), 360.f), 0, 1e-2) << "no higher than it was taken";

  // Its tip half a unit below the finger, over both parts at once.
  brush->OnDrag(at({0.25f, 0.5f}));
  // With the finger at (0.25, 0.5) the tip is at (0.25, 0). Part0 spans x from -1 to 1 and Part1
  // from -0.5 to 1.5, so both are hit, and OnPainted is raised once for each.
  EXPECT_EQ(painted, 2);
  EXPECT_EQ(PictureOf("Cone/Part0"), "minigames/art/cone/art/cone0_sun");
  EXPECT_EQ(PictureOf("Cone/Part1"), "minigames/art/cone/art/cone1_sun");

  FingerEvent top = at({0, 0});
  top.position.y = screen_top;
  brush->OnDrag(top);
  // The full lean is -50 degrees. Adding 50 before folding lets both -50 and 310 pass as the same
  // angle.
  EXPECT_NEAR(std::remainder(brush->GetNode()->Angle() + 50, 360.f), 0, 1e-2) << "leaning all it may at the top";
}

constexpr char kGlue[] = R"(
- node: Tube
  at: [10, 0]
  BoxCollider: {size: [1, 3]}
  ConeGame::PointerClickHandler: {}
  Moveable: {}
  GlueTube: {clickHandler: ., moveable: .}
- {node: Waits, at: [5, 0]}
- {node: Leaves, at: [12, 0]}
- {node: Press, at: [0, 3], rotation: 180, Attachment: {}}
- {node: Glue, Glue: {AnimationLength: 1}}
- node: Stages
  PressOnGlue: {tube: /Tube, glue: /Glue, showTubeTime: 0.5, visiblePoint: /Waits, attachTubeTime: 0.5, targetTubeAttachment: /Press, removeTubeTime: 0.5, hidenPoint: /Leaves}
- node: Strips
  ChooseStrip: {strips: ./*}
  children:
    - {node: A, Strip: {stripOnCone: /OnCone/A}}
    - {node: B, Strip: {stripOnCone: /OnCone/B}}
- {node: OnCone, children: [{node: A, active: false}, {node: B, active: false}]}
)";

TEST(ConeGlue, PressesOntoTheConeOnceAndEndsInRealTimeAfterTheDrop) {
  LoadTestScene(kGlue);
  const Ref<PressOnGlue> stage = World::Find<PressOnGlue>();
  const Ref<Node> tube = World::FindNode("Tube", Inactive::Include);
  EXPECT_FALSE(tube->IsSelfActive());
  int completed = 0;
  // The qualified name picks the base's Run, the one that takes a callback, even where the derived
  // stage declares a Run of its own that would hide it.
  stage->GameStage::Run({stage, [&] { ++completed; }});
  // Showing takes 0.5 s, so by now the tube has come from x = 10 to the Waits point at 5. The
  // click below is made when it has arrived.
  RunSeconds(0.6);
  EXPECT_TRUE(tube->IsSelfActive());
  EXPECT_NEAR(tube->Position().x, 5, 1e-3);

  tube->Get<PointerClickHandler>()->Click();
  tube->Get<PointerClickHandler>()->Click();  // the second tap finds no one listening
  // Attaching takes 0.5 s and ends at Press, at height 3 and turned by 180. The drop starts from
  // there.
  RunSeconds(0.6);
  EXPECT_NEAR(tube->Position().y, 3, 1e-3);
  // 180 and -180 are the same turn, hence the absolute value.
  EXPECT_NEAR(std::abs(tube->Angle()), 180, 1e-2);
  EXPECT_THAT(Recorded("sound"), testing::Contains("krem - капнул крем"));

  Clock::SetScale(0);  // the drop takes its time even while the game stands still
  // Just over the AnimationLength of 1. Were the drop timed by the scaled clock, it would stand
  // still here and the stage would not complete.
  RunSeconds(1.1);
  EXPECT_EQ(completed, 1);
  Clock::SetScale(1);
  // Completion comes before the tube has gone: removing it takes another 0.5 s, after which it is
  // switched off.
  RunSeconds(0.6);
  EXPECT_FALSE(tube->IsSelfActive()) << "gone once it has left";
}

TEST(ConeStrips, ShowOneOnTheConeAtATime) {
  LoadTestScene(kGlue);
  const Ref<ChooseStrip> stage = World::Find<ChooseStrip>();
  // The stage must be running before a strip is clicked. Its completion is of no interest here, so
  // the callback is empty.
  stage->GameStage::Run({stage, [] {}});
  const Ref<Strip> a = World::FindNode("Strips/A")->Get<Strip>(), b = World::FindNode("Strips/B")->Get<Strip>();
  // Reads both strips together, so each check also shows that the other one is hidden.
  const auto shown = [] {
    return std::pair{World::FindNode("OnCone/A", Inactive::Include)->IsSelfActive(),
                     World::FindNode("OnCone/B", Inactive::Include)->IsSelfActive()};
  };
  a->Button_OnClick();
  EXPECT_EQ(shown(), std::pair(true, false));
  b->Button_OnClick();
  EXPECT_EQ(shown(), std::pair(false, true));
  EXPECT_FALSE(a->IsSelected());
  // Going back to A shows that a strip given up for another can be chosen again.
  a->Button_OnClick();
  EXPECT_EQ(shown(), std::pair(true, false));
  EXPECT_EQ(stage->CurrentStrip(), a);
}

}  // namespace
}  // namespace ConeGame::GoldenFingers
