#include <utility>

#include "engine/input/finger_relay.h"
#include "engine/input/gestures.h"
#include "engine/input/picking.h"
#include "engine/render/camera.h"
#include "support/touch.h"

namespace {

using Calls = std::vector<std::string>;

Calls calls;
Calls TakeCalls() { return std::exchange(calls, {}); }

class Knob : public Component, public PressListener, public ClickListener, public ColliderPressListener {
 public:
  AUTHORED(Knob, Component);

 private:
  void OnFingerDown(const FingerEvent&) override { calls.push_back("Knob down"); }
  void OnFingerUp(const FingerEvent&) override { calls.push_back("Knob up"); }
  void OnClick(const FingerEvent&) override { calls.push_back("Knob click"); }
  void OnColliderClicked() override { calls.push_back("Knob collider click"); }
};
REGISTER(Knob);

// Each node tagged Solid is a disc of radius 1. A unit is 72 pixels.
class Fingers : public testing::Test {
 protected:
  static constexpr Vec2 kMiddle{640, 360}, kRight{640 + 4 * 72, 360}, kNowhere{10, 10};

  static void Load(const std::string& nodes) {
    LoadTestScene("- {node: Camera, at: [0, 0, -10], Camera: {}}\n" + nodes);
    Picking::SetColliderTest([](const Camera& camera, Vec2 screen) {
      std::vector<Ref<Node>> hit = World::FindAllTagged("Solid");
      std::erase_if(hit,
                    [&](auto& node) { return distance(Vec2(node->Position()), camera.ScreenToWorld(screen)) > 1; });
      return hit;
    });
    for (const Ref<FingerRelay>& relay : World::FindAll<FingerRelay>()) {
      const FieldList fields = relay->AuthoredFields();
      for (const Field& field : fields.All()) {
        const std::string call = fmt::format("{} {}", relay->GetNode()->Name(), field.name);
        field.As<Event<const FingerEvent&>>()->Add(relay, [call] { calls.push_back(call); });
      }
    }
  }
};

TEST_F(Fingers, AQuickTapKeepsItsOrderAndADropComesBeforeTheDragEnds) {
  Load("- {node: Ball, tag: Solid, FingerRelay: {}}\n- {node: Box, at: [4, 0], tag: Solid, FingerRelay: {}}");
  InputFeed::MouseDown(kMiddle);
  InputFeed::MouseUp(kMiddle + 5.f);
  RunFrames(2);
  EXPECT_EQ(TakeCalls(), (Calls{"Ball entered", "Ball pressed", "Ball released", "Ball clicked", "Ball exited"}));

  PressAt(kMiddle);
  World::FindNode("Ball")->SetTag("");
  MoveTo(kRight);
  RunFrames(3);
  LiftAt(kRight);
  EXPECT_EQ(TakeCalls(), (Calls{"Ball entered", "Ball pressed", "Ball exited", "Box entered", "Ball drag_began",
                                "Ball dragged", "Ball released", "Box dropped", "Ball drag_ended", "Box exited"}));
}

TEST_F(Fingers, ADragWhoseListenerStopsListeningWhileHeldStillDrops) {
  Load(
      "- {node: List, FingerRelay: {}, children: [{node: Item, tag: Solid}]}\n"
      "- {node: Box, at: [4, 0], tag: Solid, FingerRelay: {}}");
  PressAt(kMiddle);
  World::FindNode("List")->Get<FingerRelay>()->SetEnabled(false);  // as a list does when an item is lifted out
  MoveTo(kRight);
  LiftAt(kRight);
  EXPECT_EQ(TakeCalls(), (Calls{"List entered", "List pressed", "Box entered", "Box dropped", "Box exited"}));
}

TEST_F(Fingers, AParentThatDragsTakesTheFingerFromItsChild) {
  Load("- {node: List, FingerRelay: {}, children: [{node: Knob, tag: Solid, Knob: {}}]}");
  DragFinger(kMiddle, kMiddle + 20.f, 1);
  EXPECT_EQ(TakeCalls(), (Calls{"List entered", "Knob down", "List drag_began", "Knob up", "List dragged",
                                "Knob collider click", "List dropped", "List drag_ended", "List exited"}));
}

// The interface over the world takes the finger alone, by every route: a knob under it is neither touched nor
// pressed, and a gesture picks nothing; a press on the knob that the interface comes over is no collider's click.
TEST_F(Fingers, TheListenerDrawnOnTopWinsAndUiComesFirst) {
  Load(R"(
- {node: Group, SortGroup: {order: 2}, children: [{node: Knob, tag: Solid, Sprite: {order: -9}, Knob: {}}]}
- {node: Below, tag: Solid, Sprite: {order: 1}, FingerRelay: {}}
- {node: Deaf, tag: Solid, Sprite: {order: 3}})");
  TapAt(kMiddle);
  EXPECT_EQ(TakeCalls(), (Calls{"Knob down", "Knob collider click", "Knob up", "Knob click"}));

  Gestures::touch_started.Add(Owner::RunLong(), [](const Gesture& gesture) {
    calls.push_back(gesture.picked ? gesture.picked->Name() + " picked" : "nothing picked");
  });
  static bool ui_shows = true;
  Picking::SetUiTest([](Vec2) { return ui_shows ? Picked{World::FindNode("Deaf")} : Picked(); });
  TapAt(kMiddle);
  EXPECT_EQ(TakeCalls(), Calls{"nothing picked"});

  ui_shows = false;
  PressAt(kMiddle);
  ui_shows = true;
  LiftAt(kMiddle);
  EXPECT_EQ(TakeCalls(), (Calls{"Knob down", "Deaf picked", "Knob up", "Knob click"}));
}

TEST_F(Fingers, NothingClicksAfterSlidingOffLosingFocusOrBeingDestroyed) {
  Load("- {node: Knob, tag: Solid, Knob: {}}");
  DragFinger(kMiddle, kNowhere);
  PressAt(kMiddle);
  InputFeed::FocusLost();
  LiftAt(kMiddle);
  PressAt(kMiddle);
  World::FindNode("Knob")->Destroy();
  RunFrames();
  LiftAt(kMiddle);
  EXPECT_EQ(TakeCalls(), (Calls{"Knob down", "Knob up", "Knob down", "Knob up", "Knob down"}));
}

// A button still sliding or growing in is the tap's that a still finger makes on it as it shows: it may slide from
// under the finger that landed on it, or come under one that landed beside it on the interface. A finger that went
// off and came back taps nothing that it did not both land and lift on, and one that landed on another thing to tap
// taps that.
TEST_F(Fingers, AStillFingerTapsWhatShowsUnderItAsItComesIn) {
  Load(R"(
- {node: Knob, tag: Solid, Knob: {}}
- {node: Panel, children: [{node: Button, FingerRelay: {}}, {node: Veil}]})");
  const Ref<Node> knob = World::FindNode("Knob");
  PressAt(kMiddle);
  knob->SetPosition(Vec3(1.5f, 0, 0));
  MoveTo(kMiddle + 4.f);
  LiftAt(kMiddle + 4.f);
  EXPECT_EQ(TakeCalls(), (Calls{"Knob down", "Knob up", "Knob click"}));

  PressAt({640 + 108, 360});
  knob->SetPosition(Vec3(4, 0, 0));
  MoveTo(kNowhere);
  MoveTo({640 + 108, 360});
  LiftAt({640 + 108, 360});
  EXPECT_EQ(TakeCalls(), (Calls{"Knob down", "Knob up"}));

  // The button grows in under the finger, which landed on the panel's veil or on the knob.
  static const char* ui = "";
  Picking::SetUiTest([](Vec2) { return *ui ? Picked{World::FindNode(ui)} : Picked(); });
  for (const char* landed_on : {"Veil", ""}) {
    ui = landed_on;
    knob->SetPosition(Vec3(0, 0, 0));
    PressAt(kMiddle);
    ui = "Button";
    LiftAt(kMiddle + 4.f);
  }
  EXPECT_EQ(TakeCalls(), (Calls{"Button entered", "Button clicked", "Button exited", "Knob down", "Button entered",
                                "Knob up", "Knob click", "Button exited"}));
}

// The overlay feels the fingers that land while it holds them, and the rest feels nothing of them, not even after it
// lets go, until they lift; a finger that was down before goes on as it began.
TEST_F(Fingers, AnOverlayThatHoldsTheFingersKeepsThemFromTheRest) {
  Load("- {node: Overlay, children: [{node: Close, Knob: {}}]}\n- {node: Ball, tag: Solid, FingerRelay: {}}");
  Picking::SetUiTest([](Vec2 screen) { return screen.y > 600 ? Picked{World::FindNode("Close")} : Picked(); });
  PressAt(kMiddle, 1);
  Input::LimitFingersTo(World::FindNode("Overlay"));
  TapAt(kMiddle);
  TapAt({640, 700});
  EXPECT_EQ(Input::TouchCount(), 1);  // only the older finger
  PressAt(kMiddle, 2);
  Input::LimitFingersTo({});
  MoveTo(kMiddle + 30.f, 2);
  EXPECT_EQ(Input::TouchCount(), 1);
  LiftAt(kMiddle, 1);
  LiftAt(kMiddle, 2);
  EXPECT_EQ(TakeCalls(), (Calls{"Ball entered", "Ball pressed", "Knob down", "Knob up", "Knob click", "Ball released",
                                "Ball clicked", "Ball exited"}));

  Input::LimitFingersTo(World::FindNode("Overlay"));
  World::FindNode("Overlay")->Deactivate();  // and so it holds nothing
  TapAt(kMiddle);
  EXPECT_EQ(TakeCalls(), (Calls{"Ball entered", "Ball pressed", "Ball released", "Ball clicked", "Ball exited"}));
}

// A finger that lands on the interface is the interface's alone until it lifts, wherever it slides and whether or not
// the interface stays; one that lands on the world is the world's, over the interface too. Both are where they are.
TEST_F(Fingers, TheWorldSeesNoFingerThatLandedOnTheInterface) {
  Load("- {node: Button, Knob: {}}");
  static bool shown = true;
  Picking::SetUiTest(
      [](Vec2 screen) { return shown && screen.y > 600 ? Picked{World::FindNode("Button")} : Picked(); });
  using enum Input::Reader;
  PressAt({640, 700});
  EXPECT_FALSE(Input::PointerPressed());
  EXPECT_TRUE(Input::PointerPressed(Interface));
  shown = false;
  MoveTo(kMiddle);
  PressAt(kRight, 1);
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_TRUE(Input::PointerHeld(Interface));
  EXPECT_EQ(Input::Pointer(), kMiddle);
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::TouchCount(Interface), 2);
  LiftAt(kMiddle);
  EXPECT_FALSE(Input::PointerReleased());
  EXPECT_TRUE(Input::PointerReleased(Interface));
  LiftAt(kRight, 1);

  shown = true;
  PressAt(kMiddle);
  EXPECT_TRUE(Input::PointerPressed());
  MoveTo({640, 700});
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_TRUE(Input::PointerOverUi());
  LiftAt({640, 700});
  EXPECT_TRUE(Input::PointerReleased());
}

TEST(Input, ThePointerIsTheFirstFingerAndNeverHovers) {
  PressAt({1, 1}, 7);
  EXPECT_TRUE(Input::PointerPressed());
  PressAt({50, 50}, 3);
  LiftAt({2, 2}, 7);
  EXPECT_TRUE(Input::PointerReleased());
  InputFeed::MouseMove({9, 9});
  MoveTo({60, 60}, 3);
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(Input::Pointer(), Vec2(2, 2));

  Input::SetMultiTouch(false);
  PressAt({5, 5}, 7);
  EXPECT_EQ(Input::TouchCount(), 1);
}

TEST(Input, ALiftSaysWhetherTheFingerLeftItsLandingPlace) {
  Gestures::touch_ended.Add(Owner::RunLong(),
                            [](const Gesture& gesture) { calls.push_back(gesture.swiped ? "swiped" : "still"); });
  for (const Vec2& lifted : {Vec2(104, 100), Vec2(300, 100)}) {
    PressAt({100, 100}, 0);
    MoveTo(lifted, 0);
    LiftAt(lifted, 0);
  }
  PressAt({100, 100}, 0);
  MoveTo({300, 100}, 0);
  LiftAt({100, 100}, 0);  // back where it landed, but it was a swipe all the same
  EXPECT_EQ(TakeCalls(), (Calls{"still", "swiped", "swiped"}));
}

TEST(Input, AKeyStrokeWithinOneFrameIsNotLost) {
  InputFeed::Text("я");
  InputFeed::KeyDown(Key::Backspace);
  InputFeed::KeyUp(Key::Backspace);
  RunFrames();
  EXPECT_TRUE(Input::KeyPressed(*KeyNamed("Backspace")));
  EXPECT_EQ(Input::Typed(), "я\b");
  RunFrames();
  EXPECT_TRUE(Input::KeyReleased(Key::Backspace));
}

TEST(Input, TwoFingersAndTheWheelPinchAndTwist) {
  for (const auto& [signal, name] :
       {std::pair(&Gestures::pinched_in, "in"), std::pair(&Gestures::pinched_out, "out"),
        std::pair(&Gestures::pinch_ended, "end"), std::pair(&Gestures::twisted, "twist")}) {
    signal->Add(Owner::RunLong(), [name] { calls.push_back(name); });
  }
  PressAt({100, 100}, 0);
  PressAt({200, 100}, 1);
  MoveTo({300, 100}, 1);
  MoveTo({100, 300}, 1);
  LiftAt({100, 300}, 1);
  EXPECT_EQ(TakeCalls(), (Calls{"out", "twist", "end"}));

  InputFeed::Wheel(-1, {});
  RunSeconds(1);
  InputFeed::KeyDown(Key::Shift);
  InputFeed::Wheel(1, {});
  RunFrames();
  EXPECT_EQ(TakeCalls(), (Calls{"in", "end", "twist"}));
}

}  // namespace
