// The barber's picture puzzle: pieces held out of a list and let go over slots.
#include "minigames/art/barber/puzzle_parts.h"
#include "support/support.h"
#include "support/touch.h"

namespace Barber {
namespace {

// Left covers x from 2 to 4 and Right from 2.8 to 4.8, both with y from 0 to 2. Hence x = 3.4 lies
// over both slots, 2.3 over Left alone, and (-4, 2) over neither. The pieces share a holdTime of
// 0.3, which decides between lifting a piece and scrolling the list.
constexpr std::string_view kBoard = R"([{node: Eye, at: [0, 0, -10], Camera: {}},
  {node: Canvas, Canvas: {}, children: [{node: List, UiRect: {at: [0, -280], size: [900, 140]},
    ScrollView: {content: ./Strip, ends: none}, children: [{node: Strip, UiRect: {}, children: [
      {node: Comb, UiRect: {at: [-200, 0], size: [120, 120]}, Image: {}, DragHandlerController: {}, PuzzleDraggedPart: {},
       PuzzlePartDragHandler: {canvas: $, scrollRect: $, holdTime: 0.3, maxScrollVelocityInDrag: 50, puzzlePartController: .}},
      {node: Scissors, UiRect: {at: [0, 0], size: [120, 120]}, Image: {}, DragHandlerController: {}, PuzzleDraggedPart: {},
       PuzzlePartDragHandler: {canvas: $, scrollRect: $, holdTime: 0.3, maxScrollVelocityInDrag: 50, puzzlePartController: .}},
      {node: Brush, UiRect: {at: [200, 0], size: [120, 120]}, Image: {}, DragHandlerController: {}, PuzzleDraggedPart: {},
       PuzzlePartDragHandler: {canvas: $, scrollRect: $, holdTime: 0.3, maxScrollVelocityInDrag: 50, puzzlePartController: .}}]}]}]},
  {node: Left, at: [3, 1], BoxCollider: {size: [2, 2]}, PuzzlePartDropHandler: {puzzlePartController: .}, PuzzleDroppedPart: {image: ./Picture},
   children: [{node: Picture, active: false}]},
  {node: Right, at: [3.8, 1], BoxCollider: {size: [2, 2]}, PuzzlePartDropHandler: {puzzlePartController: .}, PuzzleDroppedPart: {image: ./Picture},
   children: [{node: Picture, active: false}]}])";

Vec2 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreen(Vec2(world)); }
// A piece's position serves as a touch point as it stands, while points over the slots lie in the
// world and go through OnScreen first.
Vec2 PieceAt(std::string_view name) { return World::FindNode(fmt::format("Strip/{}", name))->Position(); }
bool Shown(std::string_view slot) {
  // Inactive::Include is needed because Picture starts inactive, and a slot that is still empty
  // must answer false.
  return World::FindNode(fmt::format("{}/Picture", slot), Inactive::Include)->IsActive();
}
bool InList(std::string_view piece) {
  const Ref<Node> node = World::FindNode(fmt::format("Strip/{}", piece), Inactive::Include);
  // A piece counts as gone whether its node was removed or merely switched off.
  return node && node->IsActive();
}

long Taken() {
  return std::ranges::count_if(Recorded("log"), [](const std::string& line) { return line.ends_with("OnTaker"); });
}

// Held still until it lifts, then carried to `to` and let go.
void Carry(std::string_view piece, Vec2 to) {
  const Vec2 from = PieceAt(piece);
  PressAt(from);
  // 0.4 s outlasts the holdTime of 0.3, so the piece has lifted before the finger moves. A shorter
  // wait would make this a scroll.
  RunSeconds(0.4);
  // Adding 0.1f again and again need not reach 1 exactly, so the last move may fall short. LiftAt
  // gives the true end point.
  for (float t = 0.1f; t <= 1; t += 0.1f) MoveTo(Lerp(from, to, t));
  LiftAt(to);
  RunFrames(2);
}

TEST(BarberPuzzle, APieceLetGoOverASlotLeavesTheListAndTheSlotShowsItsPicture) {
  LoadTestScene(kBoard);
  RunFrames();
  const Vec2 empty = OnScreen({-4, 2, 0}), overlap = OnScreen({3.4f, 1, 0}), left = OnScreen({2.3f, 1, 0});

  Carry("Comb", empty);
  EXPECT_TRUE(InList("Comb")) << "over nothing it goes back into the list";
  EXPECT_FALSE(Shown("Left") || Shown("Right"));

  Carry("Comb", overlap);
  EXPECT_FALSE(InList("Comb"));
  EXPECT_EQ(Taken(), 1) << "over two slots it is taken once";
  EXPECT_TRUE(Shown("Left") || Shown("Right"));
  // Which of the overlapping slots takes the piece is left open. Whichever it is, Left's
  // Occupied() must agree with its picture.
  EXPECT_TRUE(World::FindNode("Left")->Get<PuzzlePartDropHandler>()->Occupied() == Shown("Left"));

  Carry("Scissors", left);
  const bool right_before = Shown("Right");
  EXPECT_FALSE(InList("Scissors")) << "any piece fits any slot, a filled one too";
  EXPECT_TRUE(Shown("Left"));
  EXPECT_EQ(Shown("Right"), right_before);
}

TEST(BarberPuzzle, AFingerThatScrollsTheListDropsNothingWhereItEnds) {
  LoadTestScene(kBoard);
  RunFrames();
  const Vec2 from = PieceAt("Brush"), left = OnScreen({2.3f, 1, 0});
  PressAt(from);
  // The finger sets off without a hold, in sideways steps of 20 pixels, so the gesture becomes a
  // scroll of the list. Passing over Left afterwards must not turn it into a carried piece.
  for (float t = 0.05f; t <= 1; t += 0.05f) MoveTo(Lerp(from, Vec2(from.x - 400, from.y), t));
  for (float t = 0.1f; t <= 1; t += 0.1f) MoveTo(Lerp(Vec2(from.x - 400, from.y), left, t));
  LiftAt(left);
  RunFrames(2);
  EXPECT_TRUE(InList("Brush"));
  EXPECT_FALSE(Shown("Left"));
  EXPECT_EQ(Taken(), 0);
}

}  // namespace
}  // namespace Barber
