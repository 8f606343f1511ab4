/*
 * Drives the interface as a player would: small canvases are written as scene text, fingers and
 * typed text are fed in, and positions, values or captured pixels are compared. LoadCanvas wraps
 * the nodes in a canvas beside a camera and runs frames so that the layout has settled before
 * anything is asked. The expected numbers assume a 1280 x 720 screen with its origin at the bottom
 * left, so {640, 360} is the middle, where a node without a place of its own sits.
 */
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/templates.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "support/support.h"
#include "support/touch.h"

namespace {

template <class T>
Ref<T> The(std::string_view name) {
  // Inactive nodes are included, so hidden parts can be reached as well.
  return World::FindNode(name, Inactive::Include)->Get<T>();
}

Vec2 PlaceOf(std::string_view name) { return World::FindNode(name)->Position(); }

void LoadCanvas(std::string_view children, std::string_view canvas = "{}") {
  // Doubled braces come out of fmt as single ones; the two plain pairs take the canvas settings
  // and the children.
  LoadTestScene(
      fmt::format("[{{node: Eye, at: [7, 0, -10], Camera: {{}}}}, {{node: Canvas, Canvas: {}, children: [{}]}}]",
                  canvas, children));
  RunFrames();
}

TEST(UiRect, FollowsItsAnchorAndItsNode) {
  LoadCanvas(
      "{node: A, UiRect: {anchor: top_right, at: [-100, -50], size: 40}}, {node: B, UiRect: {anchor: fill, size: "
      "-20}}");
  EXPECT_EQ(PlaceOf("A"), Vec2(1180, 670));
  // Moving the node rewrites the offset from its anchor: 1000 - 1280 = -280 and 600 - 720 = -120.
  World::FindNode("A")->SetPosition(Vec2(1000, 600));
  EXPECT_EQ(The<UiRect>("A")->At(), Vec2(-280, -120));
  EXPECT_EQ(MakeCopy(The<UiRect>("A"), World::FindNode("Canvas"))->At(), Vec2(-280, -120));
  // At 640 x 480 the canvas becomes 1280 x 960 units at scale 0.5. A lands at (1280 - 280) / 2 =
  // 500 and (960 - 120) / 2 = 420; B is the full canvas less 20.
  Screen::Resize({640, 480});
  RunFrames();
  EXPECT_EQ(PlaceOf("A"), Vec2(500, 420));
  EXPECT_EQ(The<UiRect>("B")->Size(), Vec2(1260, 940));
}

TEST(UiLayout, SkipsInactiveChildrenAndFitsItsContent) {
  LoadCanvas(
      "{node: Row, Layout: {spacing: 10, padding: 5}, children: [{node: C<i>, UiRect: {size: [100, 40]}, repeat: 3}]}");
  // Three widths, two gaps and the padding on both sides: 300 + 20 + 10 = 330.
  EXPECT_EQ(The<UiRect>("Row")->Size(), Vec2(330, 50));
  World::FindNode("C1")->Deactivate();
  The<Layout>("Row")->Rebuild();
  // Without C1 the row is 220 wide and starts at 530. C2 begins at 530 + 5 + 100 + 10 = 645, so
  // its middle is 695.
  EXPECT_EQ(PlaceOf("C2"), Vec2(695, 360));
  The<Layout>("Row")->flow = Flow::grid;
  The<Layout>("Row")->columns = 1;
  RunFrames();
  // In one column the row is 100 high with its top at 410, which puts C2's middle at 410 - 5 - 40
  // - 10 - 20 = 335.
  EXPECT_EQ(PlaceOf("C2"), Vec2(640, 335));
}

TEST(UiLayout, LeavesAMovedChildAloneUntilThePlacesChange) {
  LoadCanvas(R"({node: Row, UiRect: {size: [320, 60]}, Layout: {spacing: 10, share: true},
      children: [{node: C<i>, UiRect: {}, repeat: 3}]})");
  // The children share what the gaps leave: (320 - 20) / 3 = 100, and with two of them (320 - 10)
  // / 2 = 155.
  EXPECT_EQ(The<UiRect>("C0")->Size(), Vec2(100, 60));
  World::FindNode("C0")->SetPosition(Vec2(50, 50));
  RunFrames(2);
  EXPECT_EQ(PlaceOf("C0"), Vec2(50, 50));
  The<Layout>("Row")->Rebuild();
  EXPECT_EQ(PlaceOf("C0"), Vec2(530, 360));
  World::FindNode("C2")->Deactivate();
  RunFrames();
  EXPECT_EQ(The<UiRect>("C0")->Size(), Vec2(155, 60));
}

TEST(UiLabel, GrowsDownwardsWhenOnlyItsWidthIsGiven) {
  // Filling the top less 1160 leaves 120 units, narrow enough for one word to a line. The height
  // of -1 leaves it to the label to find its own.
  LoadCanvas(R"({node: Free, Label: {text: one two three}},
      {node: Narrow, UiRect: {anchor: fill_top, size: [-1160, -1]}, Label: {text: one two three}})");
  EXPECT_NEAR(The<UiRect>("Narrow")->Size().y, 3 * The<UiRect>("Free")->Size().y, 3);
}

TEST(UiShowcase, AnswersFingersOnEveryKindOfCanvasAndScreen) {
  for (const IVec2& screen : {IVec2(1024, 768), IVec2(2400, 1080)}) {
    Screen::Resize(screen);
    World::LoadNow("Showcase");
    RunSeconds(0.5);
    const auto spot = [](std::string_view name) { return The<UiRect>(name)->LocalToScreen({}); };
    for (const char* name : {"Home", "Go", "Tag", "Card2"}) {
      int clicks = 0;
      The<Button>(name)->clicked.Add(The<Button>(name), [&] { ++clicks; });
      TapAt(spot(name));
      EXPECT_EQ(clicks, 1) << name;
    }
    // The finger drags Volume but the value is read from Progress, so the scene has to carry it
    // across. Progress itself catches no finger: a pick there finds the Panel.
    DragFinger(spot("Volume"), spot("Dial"));
    EXPECT_EQ(The<Slider>("Progress")->Value(), 1);
    EXPECT_EQ(Canvas::Pick(spot("Progress")).node, World::FindNode("Panel"));
  }
}

TEST(UiButton, IsClickedOnlyWhereAFingerCanReachIt) {
  // Every tap goes to the middle of the screen. A scale of 0 leaves nothing to hit, but a zero z
  // alone does no harm. Cover comes later and lies on top, so it takes the tap unless its group
  // catches nothing or B's own canvas has a higher order. In the last case B is back in the
  // middle, 90 - 90 = 0, but outside its parent's clip.
  const std::pair<const char*, int> kCases[] = {
      {"{node: B, Button: {}}", 1},
      {"{node: B, Button: {interactive: false}}", 0},
      {"{node: B, scale: 0, Button: {}}", 0},
      {"{node: B, scale: [1, 1, 0], Button: {}, children: [{node: Icon, Image: {}}]}", 1},
      {"{node: B, Button: {}}, {node: Cover, Image: {}}", 0},
      {"{node: B, Button: {}}, {node: Cover, Image: {}, AlphaGroup: {catches: false}}", 1},
      {"{node: B, Button: {}, Canvas: {order: 1}}, {node: Cover, Image: {}}", 1},
      {"{node: Off, Canvas: {enabled: false}, children: [{node: B, Button: {}}]}", 0},
      {"{node: Hole, UiRect: {at: [90, 0]}, ClipRect: {}, children: [{node: B, UiRect: {at: [-90, 0]}, Button: {}}]}",
       0},
  };
  for (const char* canvas : {"{}", "{space: camera}"}) {
    for (const auto& [nodes, expected] : kCases) {
      LoadCanvas(nodes, canvas);
      int clicks = 0;
      The<Button>("B")->clicked.Add(The<Button>("B"), [&] { ++clicks; });
      TapAt({640, 360});
      EXPECT_EQ(clicks, expected) << nodes << canvas;
    }
  }
}

TEST(UiToggle, AGroupKeepsExactlyOneOn) {
  LoadCanvas(
      "{node: G, ToggleGroup: {}}, {node: A, Toggle: {on: true, group: $G}}, {node: B, at: [200, 0], Toggle: {group: "
      "$G}}");
  TapAt(PlaceOf("B"));
  // The second tap falls on the toggle already on, which must stay on, or the group would have
  // none.
  TapAt(PlaceOf("B"));
  EXPECT_FALSE(The<Toggle>("A")->IsOn());
  EXPECT_TRUE(The<Toggle>("B")->IsOn());
}

TEST(UiSlider, ReachesExactlyItsMaximum) {
  LoadCanvas("{node: S, UiRect: {size: [200, 40]}, Slider: {min: 0.1, max: 0.7}}");
  // The slider ends at 740, so the finger goes well past it. Exact equality matters: 0.1 + (0.7 -
  // 0.1) in floats need not give 0.7f.
  DragFinger({640, 360}, {900, 360});
  EXPECT_EQ(The<Slider>("S")->Value(), 0.7f);
}

TEST(UiScrollView, ScrollsWithoutClickingAndSpringsBackToItsEnd) {
  // The content is 500 wide in a view of 300, so it can travel 200. A click would deactivate C,
  // and the plain FindNode below would then no longer find it.
  LoadCanvas(R"({node: V, UiRect: {size: [300, 100]}, ScrollView: {content: ./C}, children: [
      {node: C, UiRect: {anchor: left, pivot: [0, 0.5], size: [500, 100]}, Button: {clicked: Deactivate}}]})");
  DragFinger({700, 360}, {100, 360});
  EXPECT_GT(The<ScrollView>("V")->Fraction().x, 1);
  RunSeconds(2);
  EXPECT_NEAR(The<UiRect>("C")->At().x, -200, 0.01);
  EXPECT_TRUE(World::FindNode("C"));
  The<ScrollView>("V")->SetFraction({0.25f, 0});
  // A quarter of the 200 units of travel is 50.
  EXPECT_NEAR(The<UiRect>("C")->At().x, -50, 0.01);
}

TEST(UiTextField, TakesWhatIsTypedAsItIs) {
  LoadCanvas("{node: F, TextField: {label: ./L, most_characters: 6}, children: [{node: L, Label: {markup: true}}]}");
  TapAt({640, 360});
  // The backspace takes x away, the sixth character fills the field so that "!" is refused, and
  // the line break ends the typing before "more". Length counts characters, not bytes, and the tag
  // stays as plain text.
  InputFeed::Text("<b>Яx\bна!\nmore");
  RunFrames();
  EXPECT_EQ(The<Label>("L")->text, "<b>Яна");
  EXPECT_FALSE(The<Label>("L")->markup || The<TextField>("F")->IsFocused());
}

TEST(UiJoystick, TiltsAtMostFullyAndLetsGo) {
  LoadCanvas("{node: J, Joystick: {base: ., knob: ./K}, UiRect: {size: 200}, children: [{node: K, UiRect: {}}]}");
  InputFeed::FingerDown(0, {640, 360});
  RunFrames();
  // The finger goes 340 up from the middle of a stick whose half size is 100, so the tilt is held
  // at 1.
  InputFeed::FingerMove(0, {640, 700});
  RunFrames();
  EXPECT_FLOAT_EQ(The<Joystick>("J")->Tilt().y, 1);
  InputFeed::FingerUp(0, {640, 700});
  RunFrames();
  EXPECT_EQ(The<Joystick>("J")->Tilt(), Vec2());
}

TEST(UiDrawing, ShowsAWorldEffectOverItsCanvas) {
  // One still particle with a life of 9 seconds is sure to be there at the capture; if the black
  // canvas covered it, red would be 0.
  LoadCanvas(R"({node: Back, UiRect: {anchor: fill}, Image: {color: black}},
      {node: Glow, Particles: {picture: ui/art/circle, burst: 1, speed: 0, size: 1, lifetime: 9, starts_itself: true}})",
             "{order: 80}");
  RunFrames(2);
  EXPECT_GT(Renderer::Capture()->At({640, 360}).r, 0.5);
}

TEST(UiDrawing, FillsClipsFadesAndWrites) {
  LoadCanvas(R"({node: Back, UiRect: {anchor: fill}, Image: {color: black}},
      {node: Dial, at: [-400, 0], Image: {fill: 0.25, fill_direction: clockwise}},
      {node: Hole, ClipRect: {}, AlphaGroup: {alpha: 0.5}, children: [{node: Big, UiRect: {size: 300}, Image: {}}]},
      {node: Word, at: [400, 0], Label: {text: Ж, size: 100, color: white}})");
  const Asset<Texture> shot = Renderer::Capture();
  // The dial's middle is {240, 360} and a quarter clockwise from the top fills its upper right.
  // Rows count upwards, so y 380 is inside and 340 is not.
  EXPECT_EQ(shot->At({260, 380}).r, 1);
  EXPECT_EQ(shot->At({260, 340}).r, 0);
  EXPECT_NEAR(shot->At({640, 360}).r, 0.5, 0.01);
  // Big reaches to x 790, so this point is dark only because the clip cuts it off.
  EXPECT_EQ(shot->At({740, 360}).r, 0);
  EXPECT_GT(std::ranges::count(shot->Cropped({990, 310}, {100, 100})->Pixels(), Pixel::From(kWhite)), 500);
}

}  // namespace
