/*
 * Drives the free painting scene with simulated fingers and checks the items it makes, their
 * layers, sounds and undo, and what finishing pays. The fixture loads a small studio, and its
 * helpers turn world points into screen points and run frames between the events, so that the
 * painter sees each step of a stroke. Undone items stay in the painter's list with a flag, which
 * is why the tests tell shown items from counted ones. The remaining tests load scenes of their
 * own for the toy ending, sticker gestures, the buttons of a palette and the toy carousel.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "framework/scenes/scene_loader_base.h"
#include "gameflow/currencies/resource.h"
#include "gameflow/win_panels/win_panel_factory.h"
#include "minigames/art/free_painting/paint_scene.h"
#include "minigames/art/free_painting/stickers.h"
#include "minigames/art/free_painting/toys.h"
#include "support/support.h"

namespace FreePainting {
namespace {

// A paper of 10 by 6 in the middle, the three instruments, two colours and two sizes, and the stickers.
constexpr std::string_view kStudio = R"(
- {node: Camera, tag: MainCamera, at: [0, 0, -10], Camera: {half_height: 5.4}}
- {node: Paper, BoxCollider: {size: [10, 6], trigger: true}, DrawArea: {}}
- node: Game
  MainPaintSceneController: {paintController: $Painter, uiController: ., confirmButton: $Done, playStartSound: false}
  UIController: {}
- node: Painter
  PaintController: {paintBrushSound: SFX_paint_brush_loop, paintSpraySound: SFX_paint_spray_loop, drawItemHolder: /Items, drawingCanvasCollider: /Paper:BoxCollider}
  SortingOrderController: {currentLayer: 10}
  StickersController: {stickerPrefab: sticker, stickersHolder: /Items}
- {node: Items}
- node: Tools
  InstrumentController: {list_InstrumentUsableItem: [./Line, ./Spray, ./Stars]}
  children:
    - {node: Line, PaintingInstrumentCreator: {srcPaintingInstrumentBase: line, brushType: Line}}
    - {node: Spray, PaintingInstrumentCreator: {srcPaintingInstrumentBase: spray, brushType: Spray}}
    - {node: Stars, PaintingInstrumentCreator: {srcPaintingInstrumentBase: tiled_line, brushType: Line}}
- node: Colours
  ColorController: {list_ColorUsableItem: ./*}
  children:
    - {node: Red, ColorUsableItem: {color: "#f0505f", brush: fp_dab_red}, children: [{node: ImageSelected, Image: {}}]}
    - {node: Sky, ColorUsableItem: {color: sky, brush: fp_dab_sky}, children: [{node: ImageSelected, Image: {}}]}
- node: Sizes
  SizeController: {list_SizeUsableItem: ./*}
  children: [{node: Middle, SizeUsableItem: {size: 4}}, {node: Thick, SizeUsableItem: {size: 5}}]
- node: Hud
  Canvas: {}
  children:
    - {node: Done, template: gameflow/confirm_button}
    - {node: Sticker, UiRect: {anchor: top_left, at: [40, -40], size: [40, 40]}, Image: {picture: fp_sticker_cat}, UIStickerController: {image: .}}
)";

class FreePaintingItems : public testing::Test {
 protected:
  // Also called in the middle of a test to begin a second visit, so it must fetch both references
  // again from the newly loaded scene.
  void SetUp() override {
    LoadTestScene(kStudio, "minigames/art/free_painting");
    RunFrames();
    painter = World::Find<PaintController>();
    game = World::Find<MainPaintSceneController>();
  }

  static Vec2 Screen(Vec2 world) { return Camera::Main()->WorldToScreen(world); }
  static void Down(int finger, Vec2 world) { InputFeed::FingerDown(finger, Screen(world)); }
  static void Move(int finger, Vec2 world) { InputFeed::FingerMove(finger, Screen(world)); }
  static void Up(int finger, Vec2 world) { InputFeed::FingerUp(finger, Screen(world)); }
  // One finger from one point to another in a few frames, and lifted.
  static void Stroke(Vec2 from, Vec2 to, int steps = 5) {
    Down(0, from);
    RunFrames();
    // The points are evenly spaced and the last is the end itself: from -3 to 3 in 5 steps the
    // finger goes to -1.8, -0.6, 0.6, 1.8 and 3.
    for (int step = 1; step <= steps; ++step) {
      Move(0, glm::mix(from, to, float(step) / float(steps)));
      RunFrames();
    }
    Up(0, to);
    RunFrames();
  }
  // Triggers the item's action directly, with no touch, so a choice cannot leave a mark on the
  // paper.
  static void Choose(const std::string& path) { World::FindNode(path)->Get<UsableItem>()->ActionIfAllowed(); }
  static int Diamonds() { return ResourceSystem::GetResource(ResourceType::Diamonds)->Count(); }
  // Undo marks an item and leaves it in the list, so the size of the list would count too many.
  int Shown() const {
    return int(std::ranges::count_if(painter->Items(), [](const auto& item) { return !item->isUndoed; }));
  }

  Ref<PaintController> painter;
  Ref<MainPaintSceneController> game;
};

TEST_F(FreePaintingItems, EachFingerMakesItsOwnItemOnANewLayerAndFollowsOnlyItself) {
  Down(0, {-3, 1});
  Down(1, {3, -1});
  RunFrames();
  ASSERT_EQ(painter->Items().size(), 2u);
  const auto first = painter->Items()[0].As<PaintingLine>(), second = painter->Items()[1].As<PaintingLine>();
  // The scene starts at layer 10 and each new item moves up by 5 before it takes its layer: 15,
  // then 20.
  EXPECT_EQ(first->sortingOrder, 15);
  EXPECT_EQ(second->sortingOrder, 20);
  for (const float x : {-2.f, -1.f, 0.f}) {
    Move(0, {x, 1});
    RunFrames();
  }
  // Three moves give three points. The press adds none, as the second line shows with its zero.
  EXPECT_EQ(first->Points(), 3);
  EXPECT_EQ(second->Points(), 0);
  EXPECT_FALSE(World::Find<Game::Scripts::Components::ConfirmButton>()) << "the done button waits for a lift";
  // The second finger lifts while the first is still down, and that one lift is enough to bring up
  // the button.
  Up(1, {3, -1});
  RunFrames();
  EXPECT_TRUE(World::FindNode("Hud/Done")->IsActive());
  Up(0, {0, 1});
  RunFrames();
  Move(0, {1, 1});
  // Once its finger is lifted the line's touch is switched off, so the same finger moving again
  // adds nothing to it.
  EXPECT_FALSE(first->touchHolder->isEnabled);
  // Off the paper nothing is made, and nothing is heard.
  Stroke({-8, 0}, {-7, 0});
  EXPECT_EQ(painter->Items().size(), 2u);
  // A later choice is for later items only.
  Choose("Colours/Sky");
  Choose("Sizes/Thick");
  Stroke({-2, -2}, {2, -2});
  const auto third = painter->Items().back().As<PaintingLine>();
  // No colour was chosen before this stroke, so it has the first one in the list.
  EXPECT_EQ(first->color, *Color::Parse("#f0505f"));
  EXPECT_EQ(third->color, *Color::Parse("sky"));
  // Size 5 draws a line half a unit wide.
  EXPECT_FLOAT_EQ(third->Curve()->lineWidth, 0.5f);
  // The stroke beside the paper used up no layer, so 25 follows 20.
  EXPECT_EQ(third->sortingOrder, 25);
}

TEST_F(FreePaintingItems, SprayDabsGrowWithTheSizeAndTheLoopOfTheOtherInstrumentStops) {
  Choose("Sizes/Thick");
  Down(0, {-2, 0});
  RunFrames();
  // The handle is kept because the painter's own loop changes with the instrument, and the old one
  // has to be checked afterwards.
  const PlayingSound brush = painter->LoopSound();
  ASSERT_TRUE(brush.IsPlaying());
  Up(0, {-2, 0});
  RunFrames();
  // A lift pauses the loop and does not end it, so changing the instrument has to stop it.
  EXPECT_TRUE(brush.IsPaused());
  Choose("Tools/Spray");
  // Four moves, one unit apart, make the four dabs checked below.
  Stroke({-2, 0}, {2, 0}, 4);
  const auto spray = painter->Items().back().As<PaintingSpray>();
  EXPECT_EQ(spray->Dabs(), 4);
  const Ref<Node> dab = spray->GetNode()->Child(0);
  // With size 5 a dab is one and a half times its own size.
  EXPECT_FLOAT_EQ(dab->LocalScale().x, 1.5f);
  // The dabs are nodes of their own, and each needs the spray's layer to stay with it between the
  // items below and above.
  EXPECT_EQ(dab->Get<Sprite>()->order, spray->sortingOrder);
  EXPECT_FALSE(brush.IsPlaying()) << "the brush's loop was left paused for ever";
  // This is now the loop of the spray, paused by the end of its stroke.
  EXPECT_TRUE(painter->LoopSound().IsPaused());
}

TEST_F(FreePaintingItems, UndoGoesBackItemByItemAndAStickerFreesItsPlace) {
  painter->UndoLastAction();  // nothing to take back
  Stroke({-3, 0}, {3, 0});
  const Ref<UIStickerController> button = World::Find<UIStickerController>();
  // Six stickers at once is the limit; the seventh tap must make neither a sticker nor an item.
  for (int tap = 0; tap < 7; ++tap) button->OnTapAction();
  EXPECT_EQ(painter->CountStickers(), 6);
  EXPECT_EQ(painter->Items().size(), 7u) << "the seventh sticker is refused";
  const Ref<Node> newest = World::Find<StickersController>()->CurrentItem();
  // A new sticker appears in the middle of the paper at a fifth of its size, which is also the
  // smallest it can be pinched to.
  EXPECT_EQ(newest->Position(), Vec3(0));
  EXPECT_EQ(newest->LocalScale(), Vec3(0.2f, 0.2f, 1));
  EXPECT_GT(newest->Get<StickerController>()->PaintingInstrumentBase()->sortingOrder,
            painter->Items()[0]->sortingOrder);
  painter->UndoLastAction();
  // Undo hides the node and does not destroy it, so the reference can still be read here.
  EXPECT_FALSE(newest->IsActive());
  EXPECT_EQ(painter->CountStickers(), 5);
  // Undo freed one place: the first tap fills it and the second is refused again.
  button->OnTapAction();
  button->OnTapAction();
  EXPECT_EQ(painter->CountStickers(), 6);
  // Seven items are shown, a line and six stickers, so the last three undos find nothing and must
  // do no harm.
  for (int undo = 0; undo < 10; ++undo) painter->UndoLastAction();
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(painter->CountStickers(), 0) << "the line took none away";
  // One line, six stickers and the one that took the freed place make eight.
  EXPECT_EQ(painter->GetDrawedCount(), 8) << "undone items stay counted";
}

TEST_F(FreePaintingItems, DonePaysOnceAVisitTenForAFewItemsAndThirtyForTwenty) {
  const int before = Diamonds();
  // Each stroke begins a quarter unit lower, from 2.5 down to -2, so all of them start on the
  // paper, which reaches from 3 to -3.
  for (int stroke = 0; stroke < 19; ++stroke) Stroke({-3, 2.5f - 0.25f * float(stroke)}, {3, 2});
  game->CompleteScene();
  // The second call must neither pay again nor open a second panel.
  game->CompleteScene();
  RunFrames();
  EXPECT_EQ(Diamonds(), before + 10);
  EXPECT_EQ(World::FindAll<FreePaintingWinPanel>().size(), 1u);
  EXPECT_FALSE(painter->IsPainterEnabled()) << "a finger on the panel paints nothing beneath it";

  // Loads the scene afresh: a new visit with an empty paper, which may pay again.
  SetUp();
  // One stroke more than before, which is exactly where the higher reward begins.
  for (int stroke = 0; stroke < 20; ++stroke) Stroke({-3, 2.5f - 0.25f * float(stroke)}, {3, 2});
  const int second = Diamonds();
  game->CompleteScene();
  EXPECT_EQ(Diamonds(), second + 30);
}

TEST(ToyPaintingEnd, PaysTwentySnowflakesAndLeadsBackOrElseToTheMap) {
  // A known scene name leads back to that scene; the word None, an unknown name and an empty one
  // all lead to the map.
  for (const auto& [previous, next] : {std::pair{"WaterClubLocation", Scenes::WaterClubLocation},
                                       {"None", Scenes::Map},
                                       {"NoSuchScene", Scenes::Map},
                                       {"", Scenes::Map}}) {
    SCOPED_TRACE(previous);
    // Set before the scene is loaded, so that the controller finds the name from its first frame.
    QEL::SceneManagement::SceneLoaderBase::TrySetPreviousSceneName(previous);
    // This scene has no paper and nothing is painted in it, so the reward does not depend on the
    // number of items.
    LoadTestScene(
        "[{node: Game, MainPaintSceneController: {paintController: $Painter, isUseDefaultScene: false, "
        "playStartSound: false}}, {node: Painter, PaintController: {}}]");
    RunFrames();
    const int before = ResourceSystem::GetResource(ResourceType::Snowflake)->Count();
    World::Find<MainPaintSceneController>()->CompleteScene();
    EXPECT_EQ(ResourceSystem::GetResource(ResourceType::Snowflake)->Count(), before + 20);
    EXPECT_EQ(World::Find<MainPaintSceneController>()->PreviousScene(), next);
    EXPECT_TRUE(World::Find<WinterEvent>());
  }
}

TEST(Stickers, OneFingerDragsAndDropsInsideTwoFingersPinchAndTwistTheLastOne) {
  LoadTestScene(std::string(kStudio), "minigames/art/free_painting");
  RunFrames();
  const Ref<UIStickerController> button = World::Find<UIStickerController>();
  button->OnTapAction();
  const Ref<Node> sticker = World::Find<StickersController>()->CurrentItem();
  RunFrames();
  const auto screen = [](Vec2 world) { return Camera::Main()->WorldToScreen(world); };
  // The finger takes hold 0.2 to the right of the sticker's middle and 0.1 above it, and this
  // offset is kept during the drag.
  InputFeed::FingerDown(0, screen({0.2f, 0.1f}));
  RunFrames(2);
  for (const float x : {2.f, 5.f, 8.f}) {
    InputFeed::FingerMove(0, screen({x, 0.1f}));
    RunFrames();
  }
  // The finger is at 8, so the middle is at 8 - 0.2 = 7.8. While it is held, a sticker may leave
  // the paper.
  EXPECT_NEAR(sticker->Position().x, 7.8f, 0.05f) << "it keeps its hold where the finger took it";
  InputFeed::FingerUp(0, screen({8, 0.1f}));
  RunFrames();
  // The paper ends at x = 5, so 7.8 is brought back to 5; y is 0.1 - 0.1 = 0 and needs no change.
  EXPECT_EQ(Vec2(sticker->Position()), Vec2(5, 0)) << "dropped outside, it comes back to the edge";

  const auto gesture = [](float pinch, float twist, int fingers) {
    return Gesture{.finger_count = fingers, .pinch = pinch, .twist = twist};
  };
  // Raises the gesture itself, without fingers or frames, often enough to run into the upper limit
  // of 1.
  for (int frame = 0; frame < 600; ++frame) Gestures::pinched_out.Raise(gesture(50, 0, 2));
  EXPECT_FLOAT_EQ(sticker->LocalScale().x, 1);
  // The same number of pinches the other way ends at the lower limit of 0.2 and goes no further.
  for (int frame = 0; frame < 600; ++frame) Gestures::pinched_in.Raise(gesture(50, 0, 2));
  EXPECT_FLOAT_EQ(sticker->LocalScale().y, 0.2f);
  Gestures::twisted.Raise(gesture(0, 30, 2));
  // Had it counted, the angle would be 430 degrees, or 70 after a full turn, and not 30.
  Gestures::twisted.Raise(gesture(0, 400, 1));  // one finger twists nothing
  EXPECT_NEAR(sticker->LocalAngle(), 30, 1e-3f);
}

TEST(Palettes, AChosenButtonOfAGroupLocksTheGroupAndShowsOnlyItsMark) {
  LoadTestScene(R"(
- node: Hud
  Canvas: {}
  children:
    - {node: A, UiRect: {}, Button: {}, ButtonDecorTypeSelect: {}, children: [{node: ImageSelected, Image: {}}]}
    - {node: B, UiRect: {}, Button: {}, ButtonDecorTypeSelect: {}, children: [{node: ImageSelected, Image: {}}]})");
  const auto a = World::FindNode("Hud/A"), b = World::FindNode("Hud/B");
  int clicks = 0;
  a->Get<ButtonDecorTypeSelect>()->OnButtonClick.Add(a, [&](Ref<ButtonBase>) { ++clicks; });
  a->Get<Button>()->Click();
  RunSeconds(1);
  a->Get<Button>()->Click();  // its mark is shown: only the click sound
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(a->FindChild("ImageSelected")->IsActive());
  EXPECT_FALSE(b->FindChild("ImageSelected")->IsActive());
  EXPECT_FALSE(a->Get<Button>()->interactive);
  EXPECT_FALSE(b->Get<Button>()->interactive);
  // Two sounds against one raised event: the second click was heard but not passed on.
  EXPECT_EQ(std::ranges::count(Recorded("sound"), "Button - Click"), 2);
}

TEST(ToyCarousel, BothArrowsStepForwardAndALoneToyComesBackFromTheOtherSide) {
  // Both toys are parked at the left hiding point, 16 units from where a toy is shown.
  LoadTestScene(R"(
- {node: L, at: [-16, 0]}
- {node: S, at: [0, 0]}
- {node: R, at: [16, 0]}
- {node: A, at: [-16, 1]}
- {node: B, at: [-16, 2]}
- {node: Carousel, ToyController: {leftHidePoint: /L, showPoint: /S, rightHidePoint: /R, toys: [/A, /B], moveTime: 0.3}})");
  RunFrames();
  const auto carousel = World::Find<ToyController>();
  const auto x = [](std::string_view name) { return World::FindNode(name)->Position().x; };
  // Longer than the move time of 0.3, so the first toy has arrived by itself.
  RunSeconds(0.5);
  EXPECT_EQ(x("A"), 0);
  // The left arrow sends the shown toy out to the left. The next one, parked on that side too,
  // first jumps over to 16 so that it can follow from the right.
  carousel->LeftButtonPressed();
  EXPECT_EQ(x("B"), 16) << "it comes in from the right";
  RunSeconds(0.5);
  EXPECT_EQ(x("A"), -16);
  EXPECT_EQ(x("B"), 0);
  // The carousel moves toys sideways and leaves each at its own height.
  EXPECT_EQ(World::FindNode("B")->Position().y, 2);
  // After the last toy comes the first again. This arrow sends B out to the right, and A comes in
  // from the left, where it was left.
  carousel->RightButtonPressed();
  RunSeconds(0.5);
  EXPECT_EQ(carousel->CurrentToy()->Name(), "A");
  EXPECT_EQ(x("B"), 16);
  EXPECT_EQ(x("A"), 0);
}

}  // namespace
}  // namespace FreePainting
