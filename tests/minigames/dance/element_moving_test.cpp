// A stage doll under one finger: where she may go, which way she is said to walk, and what she is let go over.
#include "engine/render/camera.h"
#include "minigames/dance/music_video/pieces.h"
#include "support/support.h"
#include "support/touch.h"

namespace DanceClub::MusicVideo {
namespace {

// The sizes decide where the fingers below land. The doll's collider covers x -0.8 to 0.8 and y
// -3.3 to 0.1, so (0, -2) is on her. The place at the drums covers x 2 to 4 and y -2.8 to -0.8, so
// (3, -2) is on it.
constexpr std::string_view kStage = R"([{node: Eye, at: [0, 0, -10], Camera: {}},
  {node: Doll, at: [0, -3], BoxCollider: {size: [1.6, 3.4], offset: [0, 1.4], trigger: true},
   ElementMoving: {minX: -4, maxX: 4, minY: -4, maxY: -2}},
  {node: Drums, at: [3, -3], ElementAction: {id: 14, isAnimateElements: true},
   children: [{node: Place, tag: MusicVideo/Element, at: [0, 1.2], BoxCollider: {size: [2, 2], trigger: true},
               ElementAnimation: {elementAction: .., props: props/drums, animation: play_drums_1, position: ..}}]}])";

// Loads the stage anew for each test and records what the doll reports, in order, so tests can
// check how often a report came as well as what it said.
class DraggedDoll : public testing::Test {
 protected:
  void SetUp() override {
    LoadTestScene(kStage);
    RunFrames();
    moving = World::FindNode("Doll")->Get<ElementMoving>();
    moving->OnTouchElement.Add(Owner::RunLong(), [this] { ++touched; });
    moving->OutTouch.Add(Owner::RunLong(), [this] { ++touched_elsewhere; });
    moving->OnDrag.Add(Owner::RunLong(), [this](DragDirection way) { ways.push_back(way); });
    moving->OnTouchEnd.Add(Owner::RunLong(), [this](Ref<ElementAnimation> place) { let_go.push_back(place); });
  }

  // Touches are given in pixels, so positions on the stage go through the main camera, which
  // exists once the scene is loaded.
  static Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreen(world); }
  Vec2 Feet() const { return Vec2(moving->GetNode()->Position()); }

  Ref<ElementMoving> moving;
  int touched = 0, touched_elsewhere = 0;
  std::vector<DragDirection> ways;
  std::vector<Ref<ElementAnimation>> let_go;
};

TEST_F(DraggedDoll, SaysWhichWaySheGoesByThePixelsSinceTheLastHold) {
  Vec2 finger = OnScreen({0, -2});
  PressAt(finger);
  RunFrames(3);
  EXPECT_EQ(touched, 1);
  EXPECT_TRUE(ways.empty()) << "a finger that stays where it landed does not drag";
  // Each step is measured from the one before, not from the landing point: 2 pixels are too few to
  // count as walking, 4 are enough. After 15 pixels to the right, -9 says Left at once although
  // the finger is still right of where it began.
  const std::vector<std::pair<float, DragDirection>> steps{{10, DragDirection::Right}, {5, DragDirection::Right},
                                                           {2, DragDirection::Stay},   {-9, DragDirection::Left},
                                                           {-4, DragDirection::Left},  {0, DragDirection::Stay}};
  for (const auto& [pixels, way] : steps) {
    finger.x += pixels;
    MoveTo(finger);
    EXPECT_EQ(ways.back(), way) << pixels;
    EXPECT_EQ(moving->DragDirection(), way);
  }
  LiftAt(finger);
  EXPECT_EQ(let_go.size(), 1u);
}

TEST_F(DraggedDoll, FollowsTheFingerWithinHerRectangle) {
  const Vec2 start = Feet();
  DragFinger(OnScreen({0, -2}), OnScreen({-1.5f, -1.5f}));
  // The finger goes by (-1.5, 0.5) and so do her feet, from (0, -3) to (-1.5, -2.5). She keeps her
  // distance to the finger instead of jumping to it.
  EXPECT_NEAR(glm::distance(Feet(), start + Vec2(-1.5f, 0.5f)), 0, 0.05f);
  DragFinger(OnScreen(Feet() + Vec2(0, 1)), OnScreen({8, 4}));
  EXPECT_EQ(Feet(), Vec2(4, -2)) << "held at the corner of her rectangle";
}

TEST_F(DraggedDoll, LetGoOverAPlaceOffersItOnlyWhileNoOneHoldsIt) {
  const Ref<ElementAnimation> drums = World::FindNode("Drums/Place")->Get<ElementAnimation>();
  const Vec2 grip = OnScreen({0, -2}), over = OnScreen({3, -2});
  DragFinger(grip, over);
  ASSERT_FALSE(let_go.empty());
  EXPECT_EQ(let_go[0], drums) << "the first report is the one she acts on";

  // Marks the place as in use, which is what keeps it from being offered in the next drag.
  drums->OnElement();
  let_go.clear();
  // She now stands at about (3, -3). Her feet are below the lower edge of the place at -2.8, but
  // still on her own collider.
  const Vec2 below_the_place = OnScreen(Feet());  // where the place does not catch the finger first
  // The 3 are pixels, not stage units, so she is dragged yet stays over the drums.
  DragFinger(below_the_place, below_the_place + Vec2(3, 0));
  ASSERT_FALSE(let_go.empty());
  EXPECT_FALSE(let_go[0]) << "a place in use is offered to no one";

  let_go.clear();
  DragFinger(OnScreen(Feet()), OnScreen({-3, -3}));
  // Comparing the whole list checks two things: that there was a single report, and that it
  // carried no place.
  EXPECT_EQ(let_go, std::vector<Ref<ElementAnimation>>{Ref<ElementAnimation>()}) << "over nothing: once, with none";
}

TEST_F(DraggedDoll, WhileSheMayNotMoveATouchIsOnlyATouch) {
  // The call stops her even though its argument is false; IsCanMove(true) below lets her move
  // again.
  moving->BlockedMoving(false);
  const Vec2 start = Feet();
  DragFinger(OnScreen({0, -2}), OnScreen({2, -2}));
  EXPECT_EQ(touched, 1);
  EXPECT_EQ(Feet(), start);
  EXPECT_TRUE(ways.empty());
  EXPECT_TRUE(let_go.empty());

  moving->IsCanMove(true);
  PressAt(OnScreen({0, -2}));
  MoveTo(OnScreen({1, -2}));
  moving->BlockedMoving(false);  // as the end of a recording stops her mid-drag
  LiftAt(OnScreen({1, -2}));
  // The lift must still be reported, or whoever listens for the end of the drag would wait for it
  // in vain.
  EXPECT_EQ(let_go.size(), 1u) << "the drag she was in still ends";
}

// The drag is the first finger's: a second one holds her still but cannot keep her in it.
TEST_F(DraggedDoll, ASecondFingerNeitherTakesHerNorKeepsHerDragged) {
  PressAt(OnScreen({0, -2}));
  MoveTo(OnScreen({1, -2}));
  const Vec2 held = Feet();
  // The last argument is the finger's number. After the first drag she stands at x = 1, so this
  // finger lands on her as well, yet it is not counted as another touch.
  PressAt(OnScreen({1, -1.5f}), 1);
  // The two fingers go opposite ways, so following either of them would show in her position.
  MoveTo(OnScreen({2, -2}), 0);
  MoveTo(OnScreen({-2, -2}), 1);
  EXPECT_EQ(Feet(), held) << "still while two fingers touch";
  LiftAt(OnScreen({2, -2}), 0);
  EXPECT_EQ(let_go.size(), 1u) << "the first finger's lift ends the drag";
  // The second finger is now alone on the screen, and it still must not take over the drag that
  // has ended.
  MoveTo(OnScreen({-3, -2}), 1);
  LiftAt(OnScreen({-3, -2}), 1);
  EXPECT_EQ(Feet(), held) << "the second finger never had her";
  EXPECT_EQ(let_go.size(), 1u);
  EXPECT_EQ(touched, 1);

  TapAt(OnScreen({-3, 3}));
  // The count is 1 after this tap, so nothing the second finger did was reported as a touch
  // elsewhere.
  EXPECT_EQ(touched_elsewhere, 1) << "a tap on the empty stage";
}

}  // namespace
}  // namespace DanceClub::MusicVideo
