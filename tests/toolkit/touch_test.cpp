/*
 * Plays finger gestures against small scenes and checks what dragging, pointer events, twisting,
 * sliding panels and scrolling lists do with them. Each check builds its scene from a line of
 * YAML, turns world places into screen points through the camera where needed, and then presses,
 * moves and lifts while frames run. Results are read from node places or from a string to which
 * the listeners add, so the order of events is checked along with their number. Several checks
 * switch a node off or destroy it in the middle of a gesture, because shared state must be freed
 * then too.
 */
#include "support/touch.h"

#include "engine/physics/collider.h"
#include "support/support.h"
#include "toolkit/dragging/drag_handler.h"
#include "toolkit/dragging/drag_n_drop_2d.h"
#include "toolkit/dragging/drag_object_controller.h"
#include "toolkit/pointer/multi_touch_controller.h"
#include "toolkit/pointer/pointer_system.h"
#include "toolkit/widgets/check_panels.h"

namespace {

template <class T>
Ref<T> The(std::string_view name) {
  // Inactive nodes are included, so a component can be reached whether or not its node is switched
  // on.
  return World::FindNode(name, Inactive::Include)->Get<T>();
}
Vec2 PlaceOf(std::string_view name) { return World::FindNode(name)->Position(); }
Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreen(world); }

void LoadWithCamera(std::string_view nodes) {
  // The braces are doubled because fmt reads the text first; the camera comes first, as OnScreen
  // cannot work without one.
  LoadTestScene(fmt::format("[{{node: Eye, at: [0, 0, -10], Camera: {{}}}}, {}]", nodes));
  RunFrames();
}

class Plate : public DropObjectController {
  // The target takes what was dropped by becoming its parent, which is what the path Plate/Cake
  // shows later.
  void OnDropAction(Ref<Node>) override { ChangeParent(); }
};

TEST(DragObject, GlidesBackUnlessATargetTakesItAndIgnoresADragOnTheWay) {
  LoadWithCamera(
      "{node: Cake, BoxCollider: {size: 3}, DragObjectController: {}}, {node: Plate, at: [5, 0], BoxCollider: {}}");
  World::FindNode("Plate")->Add<Plate>();
  int ends = 0;
  DragObjectController::onDragEnd.Add(Owner::RunLong(), [&] { ++ends; });
  // Nothing takes the cake at (0, 1), so it starts to glide home.
  DragFinger(OnScreen({0, 0}), OnScreen({0, 1}));
  // This press comes while the cake is still gliding. The collider of size 3 reaches 1.5 from the
  // center, so the finger does touch it, and only the glide makes it be ignored: the count of ends
  // stays at 1.
  DragFinger(OnScreen({0, 1}), OnScreen({5, 0}), 2);
  RunSeconds(0.3);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(PlaceOf("Cake"), Vec2());
  DragFinger(OnScreen({0, 0}), OnScreen({5, 0}));
  EXPECT_TRUE(World::FindNode("Plate/Cake"));
}

TEST(DragObject, LetsGoOfTheSlotWhenSwitchedOffMidDrag) {
  LoadWithCamera("{node: Cake, BoxCollider: {}, DragObjectController: {}}");
  PressAt(OnScreen({0, 0}));
  MoveTo(OnScreen({2, 0}));
  ASSERT_TRUE(DragObjectController::Instance());
  // A node that is switched off gets no lift of its own, so the shared instance has to be cleared
  // here or it would go on naming a drag that is over.
  World::FindNode("Cake")->Deactivate();
  EXPECT_FALSE(DragObjectController::Instance());
}

TEST(SmoothDrag, SnapsWithoutFinishingAndFreesItsSlotWhenSwitchedOff) {
  using Additions::DragNDrop::DragNDrop2D;
  LoadWithCamera(
      "{node: Goal, at: [6, 0]}, {node: A, BoxCollider: {}, DragNDrop2D: {target: $Goal}, each: [{}, {node: B, at: [0, "
      "3]}]}");
  PressAt(OnScreen({0, 3}));
  RunSeconds(0.7);
  // B goes while the finger holds it. If it kept the drag slot, the drag of A below could not
  // begin.
  World::FindNode("B")->Deactivate();
  LiftAt(OnScreen({0, 3}));

  std::string calls;
  The<DragNDrop2D>("A")->OnFinishDrag.Add(Owner::RunLong(), [&] { calls += "finish"; });
  The<DragNDrop2D>("A")->OnMovementToTargetCompleted.Add(Owner::RunLong(), [&] { calls += "snapped"; });
  PressAt(OnScreen({0, 0}));
  MoveTo(OnScreen({3.6f, 0}));
  // The finger stays down while A, left 2.4 short of the goal, is pulled the rest of the way. The
  // lift after that must not count as a finished drag.
  RunSeconds(1.2);
  LiftAt(OnScreen({3.6f, 0}));
  EXPECT_EQ(calls, "snapped");
  EXPECT_EQ(PlaceOf("A"), Vec2(6, 0));
}

TEST(DragOutOfList, HoldingLiftsAndScrollingEitherWayDoesNot) {
  LoadWithCamera(
      R"({node: Canvas, Canvas: {}, children: [{node: List, UiRect: {size: [600, 100]}, ScrollView: {content: ./Strip, ends: none},
      children: [{node: Strip, UiRect: {}, children: [{node: Item, Image: {}, DragHandlerController: {},
      DragHandler: {canvas: $, scrollRect: $, holdTime: 0.3, maxScrollVelocityInDrag: 50}}]}]}]})");
  // Both directions are tried because the speed is negative one way, and a limit compared without
  // regard to sign would let a fast scroll to one side pass as holding still.
  for (const float way : {-200.f, 200.f}) {
    const Vec2 from = PlaceOf("Item");
    PressAt(from);
    for (float t = 0; t < 1; t += 0.03f) MoveTo(from + Vec2(way * t, 0));
    EXPECT_FALSE(DragDropInScroll::DragHandler::itemBeingDragged) << way;
    LiftAt(from + Vec2(way, 0));
    // Gives the list time to come to rest, so the next round reads the item's place and presses it
    // without leftover movement.
    RunSeconds(4);
  }
  const Vec2 home = PlaceOf("Item");
  PressAt(home);
  // Longer than the hold time of 0.3, so the item leaves the strip and hangs on the canvas, where
  // it follows the finger.
  RunSeconds(0.4);
  MoveTo({100, 600});
  EXPECT_EQ(PlaceOf("Canvas/Item"), Vec2(100, 600));
  LiftAt({100, 600});
  EXPECT_EQ(PlaceOf("Strip/Item"), home);
  // Scrolling must work once the item is back.
  EXPECT_TRUE(The<ScrollView>("List")->IsEnabled());
}

TEST(PointerSystem, ReleaseGoesToWhatIsUnderTheFingerAndTheDeadGetNoExit) {
  using Game::Scripts::PointerSystem::PointerEventRelay;
  LoadWithCamera(
      R"({node: System, PointerSystem: {}, CameraMousePositionRaycaster: {RaycastCamera: $}, PointerSystemAwakeInitializer: {},
      PointerDownPointerUpRaycastHitsHandler: {}, PointerEnterPointerExitRaycastHitsHandler: {}},
      {node: A, BoxCollider: {}, PointerEventRelay: {}, each: [{}, {node: B, at: [3, 0]}, {node: C, at: [6, 0]}]})");
  std::string calls;
  for (const std::string name : {"A", "B", "C"}) {
    const Ref<PointerEventRelay> relay = The<PointerEventRelay>(name);
    relay->OnPointerDownEvent.Add(relay, [&, name] { calls += name + " down, "; });
    relay->OnPointerUpEvent.Add(relay, [&, name] { calls += name + " up, "; });
    relay->OnPointerEnterEvent.Add(relay, [&, name] { calls += name + " enter, "; });
    relay->OnPointerExitEvent.Add(relay, [&, name] { calls += name + " exit, "; });
  }
  DragFinger(OnScreen({0, 0}), OnScreen({3, 0}), 1);
  // B is entered before A is exited. The lift goes to B, although the press was on A, and the exit
  // from B follows because no finger is left.
  EXPECT_EQ(calls, "A down, A enter, B enter, A exit, B up, B exit, ");

  // A finger on B when it goes feels no exit from it, and C, entered on the way, hears the lift.
  calls.clear();
  PressAt(OnScreen({3, 0}));
  RunFrames();
  World::FindNode("B")->Destroy();
  RunFrames();
  MoveTo(OnScreen({6, 0}));
  RunFrames();
  LiftAt(OnScreen({6, 0}));
  RunFrames(3);
  EXPECT_EQ(calls, "B down, B enter, C enter, C up, C exit, ");
}

// The pointer stays where the last finger lifted; what is switched on under it is not entered until a finger comes.
TEST(PointerSystem, NothingIsEnteredWithoutAFinger) {
  using Game::Scripts::PointerSystem::PointerEventRelay;
  LoadWithCamera(
      R"({node: System, PointerSystem: {}, CameraMousePositionRaycaster: {RaycastCamera: $}, PointerSystemAwakeInitializer: {},
      PointerDownPointerUpRaycastHitsHandler: {}, PointerEnterPointerExitRaycastHitsHandler: {}},
      {node: Key, BoxCollider: {}, PointerEventRelay: {}})");
  std::string calls;
  const Ref<PointerEventRelay> relay = The<PointerEventRelay>("Key");
  relay->OnPointerDownEvent.Add(relay, [&] { calls += "down, "; });
  relay->OnPointerEnterEvent.Add(relay, [&] { calls += "enter, "; });
  TapAt(OnScreen({0, 0}));
  RunFrames();
  const Ref<BoxCollider> collider = The<BoxCollider>("Key");
  // Taking the collider away and bringing it back makes the key a new find under the resting
  // pointer, which would cause a second enter if the pointer counted without a finger.
  collider->SetEnabled(false);
  RunFrames();
  collider->SetEnabled(true);
  RunFrames(3);
  EXPECT_EQ(calls, "down, enter, ");
  TapAt(OnScreen({0, 0}));
  RunFrames();
  EXPECT_EQ(calls, "down, enter, down, enter, ");
}

// Under an interface that covers the screen, a finger that lands on it presses a key in the world only for a system
// that casts through the interface.
TEST(PointerSystem, TheInterfaceTakesTheFingerUnlessTheSystemCastsThroughIt) {
  using Game::Scripts::PointerSystem::PointerEventRelay;
  for (const bool through : {false, true}) {
    SCOPED_TRACE(through);
    // Only the braces after CastOverUI are filled in by fmt; all the others are doubled to come
    // out as YAML.
    LoadWithCamera(fmt::format(
        R"({{node: System, PointerSystem: {{}}, CameraMousePositionRaycaster: {{RaycastCamera: $, CastOverUI: {}}},
        PointerSystemAwakeInitializer: {{}}, PointerDownPointerUpRaycastHitsHandler: {{}},
        PointerEnterPointerExitRaycastHitsHandler: {{}}}},
        {{node: Key, BoxCollider: {{}}, PointerEventRelay: {{}}}},
        {{node: Hud, Canvas: {{}}, children: [{{node: Cover, UiRect: {{anchor: fill}}, Image: {{}}}}]}})",
        through));
    std::string calls;
    const Ref<PointerEventRelay> relay = The<PointerEventRelay>("Key");
    relay->OnPointerDownEvent.Add(relay, [&] { calls += "down, "; });
    relay->OnPointerUpEvent.Add(relay, [&] { calls += "up, "; });
    relay->OnPointerEnterEvent.Add(relay, [&] { calls += "enter, "; });
    TapAt(OnScreen({0, 0}));
    RunFrames();
    // The cover fills the screen, so without casting through it the key hears nothing at all.
    EXPECT_EQ(calls, through ? "down, enter, up, " : "");
  }
}

TEST(MultiTouch, ATwistStopsAtANegativeLimit) {
  LoadWithCamera("{node: Sticker, MultiTouchController: {}}");
  The<Additions::Utils::MultiTouchController>("Sticker")->SetTarget(World::FindNode("Sticker"), 1, 1, -30, 30);
  const Vec2 middle(640, 360);
  PressAt(middle, 0);
  PressAt(middle + Vec2(200, 0), 1);
  // The second finger circles the first at 200 pixels down to -76 degrees, well past the limit of
  // -30.
  for (float angle = 0; angle > -80; angle -= 4) MoveTo(middle + Direction(angle) * 200.f, 1);
  // The angle is read as a positive one, so -30 appears as 330. Without the stop it would have
  // gone on towards 284.
  EXPECT_NEAR(World::FindNode("Sticker")->Angle(), 330, 0.01);
}

TEST(Retractable, AButtonTakesOnePressAtATimeAndAPanelEndsWhereItShould) {
  using namespace Additions::RetractableUI;
  LoadWithCamera(R"({node: Canvas, Canvas: {}, children: [{node: B, Button: {}, RetractableButton: {}},
      {node: P, UiRect: {at: [0, -500]}, RetractablePanel: {showPos: [0, -200]}}]})");
  int clicks = 0;
  The<RetractableButton>("B")->OnClick.Add(Owner::RunLong(), [&] {
    ++clicks;
    The<RetractablePanel>("P")->Show(0.2f, 2);
  });
  TapAt(PlaceOf("B"));
  // Comes while the first press is still being handled, so it must not count as a click.
  TapAt(PlaceOf("B"));
  RunSeconds(2.5);
  EXPECT_EQ(clicks, 1);
  // The middle of the screen is (640, 360), and the panel's showPos of -200 lowers it to 160.
  EXPECT_EQ(PlaceOf("P"), Vec2(640, 160));
  // The second argument of Show ends up as the scale on all axes.
  EXPECT_EQ(World::FindNode("P")->LocalScale(), Vec3(2));
}

TEST(InfiniteScroll, NeverRunsOutOfItemsDraggedOrDrifting) {
  using namespace Additions::InfiniteScroll;
  LoadWithCamera(
      R"({node: Canvas, Canvas: {}, children: [{node: View, UiRect: {size: [300, 120]}, ScrollView: {content: ./Strip},
      InfiniteScrollA: {scrollContent: ./Strip, rectTransform: ., useAutoMoving: true, vectorMove: Right, step: 10, timeForAutoMoving: 1},
      children: [{node: Strip, UiRect: {size: [300, 120]}, ScrollContentA: {itemSpacing: 10}, children: [{node: I<i>, UiRect: {}, repeat: 5}]}]}]})");
  The<ScrollContentA>("Strip")->Init();
  The<InfiniteScrollA>("View")->Init();
  // The view is 300 wide around 640, so its left edge is at 490. The value fits items 100 wide and
  // 10 apart: the first is centered at 540, the next at 650.
  EXPECT_EQ(PlaceOf("I1").x, 650);
  const Ref<Node> strip = World::FindNode("Strip");
  // The view runs from 490 to 790. Children are taken by their order under the strip, so an item
  // that moves to the other end must also change its place among them, or these two would no
  // longer be the outermost.
  const auto expect_covered = [&] {
    EXPECT_LT(strip->Child(0)->Position().x, 560);
    EXPECT_GT(strip->Child(4)->Position().x, 720);
  };
  // Pulls 760 pixels to the left, more than the five items cover together, so items must be moved
  // round to the right end.
  DragFinger({780, 360}, {20, 360}, 40);
  expect_covered();
  RunSeconds(8);
  // By itself the strip drifts right, against the drag, so this part needs items to be moved round
  // the other way.
  EXPECT_GT(strip->Position().x, 1500);
  expect_covered();
}

}  // namespace
