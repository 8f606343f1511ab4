/*
 * Plays the poster maker through button clicks, drags, wheel turns and two-finger gestures, and
 * checks the pieces, the photo, the category lists and the prices. The board tests begin with
 * LoadBoard, whose small scene has the board, a camera for the photo and three buttons; the
 * helpers then look up the board and its pieces in the world. Touches are given in world units and
 * turned into screen points by the main camera, so a scene must be loaded first. The theme test
 * works on plain data, and the category test builds a scene without a board.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "gameflow/currencies/resource.h"
#include "minigames/art/poster/board.h"
#include "minigames/art/poster/capture.h"
#include "minigames/art/poster/missions.h"
#include "minigames/art/poster/themes.h"
#include "support/touch.h"

namespace Game::Poster {
namespace {

using ::Poster::Game::Scripts::Game::Poster::UI::MultiTouchElementFactory;

// The board at the origin, with one free button and one sold for 10.
void LoadBoard() {
  // The main camera shows six units above and below the middle, so a drag to y = -5.5 is still on
  // screen. The photo camera is disabled in the scene and is limited to the Poster layer, where
  // the board is. With minElement at 3, the third piece is the one that makes the poster complete
  // enough.
  LoadTestScene(
      R"(
- {node: Eye, tag: MainCamera, at: [0, 0, -10], Camera: {half_height: 6}}
- {node: Gestures, MultiTouchController: {}}
- {node: Shown, at: [0, 0]}
- {node: PosterCamera, at: [0, 0, -10], Camera: {enabled: false, half_height: 3.4, layers: Poster, background: "#ffffff00"}, PosterCapture: {camera: .}}
- {node: Board, layer: Poster, Sprite: {picture: travel_bg_0}, Poster: {minElement: 3, background: ., showPos: /Shown, multiTouchController: /Gestures}}
- node: Hud
  Canvas: {}
  children:
    - {node: Free, template: travel_sticker_0_button, UiRect: {at: [500, 200]}, MultiTouchElementFactory: {multiTouchController: /Gestures, poster: /Board}}
    - {node: Sold, template: travel_sticker_2_button, UiRect: {at: [500, 0]}, MultiTouchElementFactory: {multiTouchController: /Gestures, poster: /Board}}
    - {node: Beach, template: travel_bg_1_button, UiRect: {at: [500, -200]}}
)",
      "minigames/art/poster");
  RunFrames();
}

Ref<Poster> Board() { return World::Find<Poster>(); }
std::vector<Ref<MultiTouchElement>> Pieces() { return World::FindAll<MultiTouchElement>(); }
Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreen(world); }
// This clicks the button itself and sends no touch, so it works wherever the button stands and
// cannot disturb a gesture on the board.
void Tap(std::string_view button) { World::FindNode(button)->Get<Button>()->Click(); }

TEST(PosterThemes, AreInsertedAtTheirIndexWithinTheListAndRenumbered) {
  // The list has five themes before the insertion, so places run from 0 to 5: 9 is brought down to
  // 5, the end, and -3 up to 0.
  const struct {
    int index, place;
  } kCases[] = {{0, 0}, {2, 2}, {9, 5}, {5, 5}, {-3, 0}};
  for (const auto& [index, place] : kCases) {
    SCOPED_TRACE(index);
    Data::PosterThemeData themes;
    // Each theme comes in with index 99, so the check below for 0 to 5 shows that the numbers
    // follow the places in the list.
    for (int i = 0; i < 5; ++i) themes.AddTheme({99, {}, {}});
    Data::PosterTheme winter(index, {}, {});
    winter.Name = "winter";
    themes.InsertTheme(winter);
    ASSERT_EQ(themes.ThemeList().size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(themes.ThemeList()[size_t(i)].Index, i);
    EXPECT_EQ(themes.ThemeList()[size_t(place)].Name, "winter");
  }
}

TEST(PosterBoard, CountsItsPiecesAndOnlyTheNewestMoves) {
  LoadBoard();
  std::string told;
  Board()->OnElementsAreEnough.Add(Owner::RunLong(), [&] { told += "enough "; });
  Board()->OnElementsAreNotEnough.Add(Owner::RunLong(), [&] { told += "not "; });
  for (int i = 0; i < 3; ++i) Tap("Hud/Free");
  // Each added piece is reported: one and two are below the minimum of three, and the third
  // reaches it.
  EXPECT_EQ(told, "not not enough ");
  // These references are kept across the removal below, so that pieces[1] can be checked as the
  // newest one left.
  const std::vector<Ref<MultiTouchElement>> pieces = Pieces();
  ASSERT_EQ(pieces.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(pieces[i]->GetNode()->Parent(), Board()->GetNode());
    // The collider is what lets a finger take hold of a piece, so the older two stay in place
    // under a touch.
    EXPECT_EQ(pieces[i]->Get<BoxCollider>()->IsEnabled(), i == 2) << i;
  }
  EXPECT_EQ(pieces[2]->SortingOrder(), 4);

  // Thrown off the board, the newest is gone, and the one before moves again, above the first.
  const Vec2 newest = pieces[2]->GetNode()->Position();
  EXPECT_NE(newest, Vec2()) << "it came on clear of the first";
  PressAt(OnScreen(newest));
  MoveTo(OnScreen({0, -5.5f}));
  RunSeconds(0.6);  // it glides to the finger
  LiftAt(OnScreen({0, -5.5f}));
  // Going from three pieces to two falls below the minimum, which adds one more "not".
  EXPECT_EQ(told, "not not enough not ");
  ASSERT_EQ(Pieces().size(), 2u);
  EXPECT_TRUE(pieces[1]->Get<BoxCollider>()->IsEnabled());
  EXPECT_EQ(pieces[1]->SortingOrder(), 3);
}

TEST(PosterBoard, APieceDraggedAwayFadesAndIsKeptShortOfFiveUnits) {
  LoadBoard();
  Tap("Hud/Free");
  const Ref<MultiTouchElement> piece = Pieces().at(0);
  // There is a single piece on the board, so this name finds its highlight.
  const Ref<Sprite> highlight = World::FindNode("Highlight")->Get<Sprite>();
  PressAt(OnScreen({0, 0}));
  // Twenty steps of 0.125 units, as a finger would slide, and then a wait for the piece to catch
  // up.
  for (int frame = 1; frame <= 20; ++frame) MoveTo(OnScreen({2.5f * float(frame) / 20, 0}));
  RunSeconds(0.6);
  // The highlight fades evenly over five units: at 2.5 units half is left, 1 - 2.5 / 5 = 0.5.
  EXPECT_NEAR(highlight->color.a, 0.5f, 0.02f);
  for (int frame = 1; frame <= 20; ++frame) MoveTo(OnScreen({2.5f + 2.4f * float(frame) / 20, 0}));
  RunSeconds(0.6);
  LiftAt(OnScreen({4.9f, 0}));
  RunFrames(2);
  // Two frames have passed since the finger was lifted, so a piece that was to be removed would be
  // gone by now.
  ASSERT_TRUE(piece);
  // GetDistance is the share of the five units still left: (5 - 4.9) / 5 = 0.02.
  EXPECT_NEAR(piece->GetDistance(), 0.02f, 0.01f);
  EXPECT_NEAR(piece->GetNode()->Position().x, 4.9f, 0.05f) << "it stays where it was let go";
}

TEST(PosterBoard, PinchingTurnsToTheNewPieceOnlyOnceItHasBeenMoved) {
  LoadBoard();
  Tap("Hud/Free");
  const Ref<MultiTouchElement> first = Pieces().at(0);
  PressAt(OnScreen({0, 0}));
  // Dragging the first piece makes it the one that pinching acts on; it also moves it away from
  // the middle.
  MoveTo(OnScreen({-2, 2}));
  RunSeconds(0.6);
  LiftAt(OnScreen({-2, 2}));
  // The wheel stands in for a pinch. It turns at (3, -3), away from the pieces, so the target does
  // not depend on what lies under the pointer.
  const auto pinch = [] {
    for (int frame = 0; frame < 20; ++frame) {
      InputFeed::Wheel(1, OnScreen({3, -3}));
      RunFrames();
    }
  };
  pinch();
  const float grown = first->GetNode()->LocalScale().x;
  EXPECT_GT(grown, 1);
  EXPECT_LE(grown, MultiTouchElement::kMaxScale);

  Tap("Hud/Free");  // the first is frozen now
  pinch();
  // Compared exactly, because a frozen piece must not change at all. The new piece has not been
  // touched yet, so it keeps its scale of 1 and the second pinch changes neither.
  EXPECT_EQ(first->GetNode()->LocalScale().x, grown);
  EXPECT_EQ(Pieces().at(1)->GetNode()->LocalScale().x, 1);
}

TEST(PosterBoard, TwoFingersTwistTheNewestAndThePhotoLeavesOutItsHighlight) {
  LoadBoard();
  Tap("Hud/Free");
  const Ref<MultiTouchElement> piece = Pieces().at(0);
  // Holding the piece and letting go without a drag is enough for the twist below to act on it.
  PressAt(OnScreen({0, 0}));
  RunSeconds(0.6);
  LiftAt(OnScreen({0, 0}));
  const Vec2 middle = OnScreen({3, -3});
  // The fingers are at opposite ends of a line of 160 pixels that turns about a fixed middle.
  // Their distance and their centre stay the same, so the gesture is a pure turn.
  const auto fingers = [&](float degrees) {
    const float turn = glm::radians(degrees);
    const Vec2 arm = 80.f * Vec2(std::cos(turn), std::sin(turn));
    return std::pair{middle + arm, middle - arm};
  };
  InputFeed::FingerDown(1, fingers(0).first);
  InputFeed::FingerDown(2, fingers(0).second);
  RunFrames();
  // Ten steps of 3 degrees make 30; the tolerance of 3 below is one step.
  for (int step = 1; step <= 10; ++step) {
    InputFeed::FingerMove(1, fingers(3.f * float(step)).first);
    InputFeed::FingerMove(2, fingers(3.f * float(step)).second);
    RunFrames();
  }
  InputFeed::FingerUp(1, fingers(30).first);
  InputFeed::FingerUp(2, fingers(30).second);
  RunFrames();
  EXPECT_NEAR(piece->GetNode()->LocalAngle(), 30, 3);

  const auto photo = [] { return World::Find<::Poster::Game::Scripts::Game::Poster::PosterCapture>()->Capture(); };
  const Asset<Texture> highlighted = photo();
  // The comparison below means something only if the highlight was on when the first photo was
  // taken.
  ASSERT_TRUE(World::FindNode("Highlight")->Get<Sprite>()->IsEnabled());
  EXPECT_EQ(highlighted->Size(), IVec2(256, 256));
  piece->GetNode()->FindChild("Highlight")->Deactivate();
  const Asset<Texture> plain = photo();
  EXPECT_TRUE(std::ranges::equal(highlighted->Pixels(), plain->Pixels(), [](Pixel a, Pixel b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  }));
  // Without this counter-check, two photos that both lacked the piece would also have passed as
  // equal.
  piece->GetNode()->FindChild("Picture")->Deactivate();
  EXPECT_FALSE(std::ranges::equal(plain->Pixels(), photo()->Pixels(), [](Pixel a, Pixel b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
  })) << "the piece itself is in the photo";
}

TEST(PosterCategories, AreOneGroupAndShowOnlyTheirOwnButtons) {
  // The panel gets no poster here, so choosing a category has to work without a board.
  LoadTestScene(
      R"(
- node: Hud
  Canvas: {}
  children:
    - node: Items
      Canvas: {}
      ItemsPanel: {canvas: ., contentButtonParent: ./Pieces, poster: null}
      children: [{node: Pieces, UiRect: {}}]
    - node: Categories
      ElementButtonsHandler: {elementButtons: ./*, itemsPanel: /Hud/Items}
      children:
        - {node: Background, template: category, with: {kind: Background}}
        - {node: Sticker, template: category, with: {kind: Sticker}}
        - {node: Doll, template: category, with: {kind: Doll}}
)",
      "minigames/art/poster");
  const Ref<::Poster::Game::Scripts::Game::Poster::UI::ItemsPanel> items =
      World::Find<::Poster::Game::Scripts::Game::Poster::UI::ItemsPanel>();
  items->InitializeElements(Catalog::Load<Data::PosterElementsData>("minigames/art/poster/travel_pieces")->Elements());
  ASSERT_EQ(items->ContentButtons().size(), 15u);
  // One letter for each visible button, in list order, so a button of another kind shows up as a
  // wrong letter and a missing one as a shorter text.
  const auto shown = [&] {
    std::string kinds;
    for (const Ref<ContentButton>& button : items->ContentButtons()) {
      if (button->GetNode()->IsActive()) kinds += NameOf(button->PosterElementType()).substr(0, 1);
    }
    return kinds;
  };
  // The names are joined, so two buttons selected at once would read as one longer name and fail.
  const auto selected = [] {
    std::string names;
    for (const Ref<UI::ElementButton>& button : World::FindAll<UI::ElementButton>()) {
      if (button->IsSelected()) names += button->GetNode()->Name();
    }
    return names;
  };
  const auto tap = [](std::string_view name) { World::FindNode(name)->Get<Button>()->Click(); };
  tap("Categories/Sticker");
  EXPECT_EQ(shown(), "SSS");
  EXPECT_EQ(selected(), "Sticker");
  // A second tap keeps the category selected; it does not switch it off.
  tap("Categories/Sticker");
  EXPECT_EQ(selected(), "Sticker");
  tap("Categories/Doll");
  EXPECT_EQ(shown(), "DDD");
  EXPECT_EQ(selected(), "Doll");
  tap("Categories/Background");
  EXPECT_EQ(shown(), "BBB");
}

TEST(PosterBoard, ASoldPieceComesOnlyOnceBoughtAndABackgroundChangesOnlyThePaper) {
  LoadBoard();
  const auto diamonds = ResourceSystem::GetResource(ResourceType::Diamonds);
  // Adding the difference leaves exactly five diamonds, whatever the player started with.
  diamonds->Add(5 - diamonds->Count());
  Tap("Hud/Sold");
  EXPECT_TRUE(Pieces().empty()) << "five diamonds do not buy it";
  Tap("Hud/Free");
  diamonds->Add(20);
  Tap("Hud/Sold");
  EXPECT_EQ(Pieces().size(), 2u);
  // 5 + 20 = 25, less the price of 10. The refused tap earlier cost nothing and left no purchase
  // waiting.
  EXPECT_EQ(diamonds->Count(), 15);
  Tap("Hud/Sold");
  EXPECT_EQ(diamonds->Count(), 15) << "it is paid for once";

  // This button is fetched as a SelectableButton, so Tap, which asks for a Button, is not used.
  World::FindNode("Hud/Beach")->Get<::Game::Scripts::Common::SelectableButton>()->Click();
  EXPECT_EQ(Board()->Get<Sprite>()->picture->ShortName(), "travel_bg_1");
  // One free piece and two from the sold button; the background has added none.
  EXPECT_EQ(Pieces().size(), 3u);
}

}  // namespace
}  // namespace Game::Poster
