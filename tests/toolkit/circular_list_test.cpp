/*
 * Tests the circular list in a small scene, where the source is a string and each box shows one of
 * its letters. Load builds the scene, and Row reads the visible boxes by their position into a
 * string that can be compared at a glance. The tests scroll, drag or tap, run a second so that the
 * list comes to rest, and then check the row, the front index and what the boxes were told.
 */
#include "toolkit/widgets/circular_list.h"

#include "engine/ui/ui_rect.h"
#include "support/touch.h"

namespace Additions::CircularList {
namespace {

class Letters : public ListBankBase {
 public:
  AUTHORED(Letters, ListBankBase, letters);

  // Passed on as a char, the exact type that LetterBox casts back to; any other would throw there.
  std::any GetListContent(int index) const override { return letters.at(size_t(index)); }
  int GetListLength() const override { return int(letters.size()); }

  std::string letters;
};

// Shows its letter, and writes down what it was told.
class LetterBox : public ListBox {
 public:
  AUTHORED(LetterBox, ListBox);

  void UpdateDisplayContent(const std::any& content) override { letter = std::any_cast<char>(content); }
  void OnFrontAction() override {
    ListBox::OnFrontAction();
    told += '+';
  }
  void OnBackAction() override {
    ListBox::OnBackAction();
    told += '-';
  }

  char letter = '?';
  // One sign per call, in order: "+-" means brought to the front once and then sent back.
  std::string told;
};

REGISTER(Letters);
REGISTER(LetterBox);

// Doubled braces are fmt's way to write single ones; the two plain pairs take the letters and the
// number of boxes.
Ref<CircularScrollList> Load(std::string_view letters, int boxes = 5) {
  LoadTestScene(fmt::format(
      R"([{{node: Eye, at: [0, 0, -10], Camera: {{}}}}, {{node: Hud, Canvas: {{}}, children: [{{node: Row, UiRect: {{size: [1280, 300]}},
      Image: {{catches: true}}, Letters: {{letters: "{}"}}, CircularScrollList: {{source: ., boxes: ./*, spacing: 200}},
      children: [{{node: Box<i>, UiRect: {{size: 150}}, Image: {{}}, LetterBox: {{}}, repeat: {{count: {}}}}}]}}]}}])",
      letters, boxes));
  RunFrames(2);
  return World::Find<CircularScrollList>();
}

// The letters from left to right, of the boxes that show.
std::string Row() {
  std::vector<Ref<LetterBox>> shown;
  for (const Ref<LetterBox>& box : World::FindAll<LetterBox>()) {
    // A box scaled down to almost nothing counts as hidden.
    if (box->GetNode()->LocalScale().x > 0.01f) shown.push_back(box);
  }
  // The boxes move round as the list scrolls, so their order in the scene says nothing about their
  // order on screen.
  std::ranges::sort(shown, {}, [](const Ref<LetterBox>& box) { return box->GetNode()->Position().x; });
  std::string row;
  for (const Ref<LetterBox>& box : shown) row += box->letter;
  return row;
}

Vec2 OnScreen(Vec2 local) { return UiRect::Of(World::FindNode("Row"))->LocalToScreen(local); }
Vec2 Middle() { return OnScreen({0, 0}); }

TEST(CircularList, WrapsRoundItsSourceAndTellsTheFrontBoxAlone) {
  const Ref<CircularScrollList> list = Load("abcd");
  // The boxes stand for indices -2 to 2, which wrap to 2, 3, 0, 1, 2.
  EXPECT_EQ(Row(), "cdabc") << "five boxes round four letters, the first in front";
  EXPECT_EQ(list->FrontIndex(), 0);
  const Ref<LetterBox> first = list->FrontBox().As<LetterBox>();
  EXPECT_EQ(first->told, "+");
  for (const Ref<LetterBox>& box : World::FindAll<LetterBox>()) {
    if (box != first) EXPECT_EQ(box->told, "-");
  }

  // Backwards past the start: the row goes on with the last letters.
  for (int step = 0; step < 2; ++step) list->ScrollPrevious();
  RunSeconds(1);
  // Two steps back from 0 is -2, which wraps to 2 among four letters.
  EXPECT_EQ(list->FrontIndex(), 2);
  EXPECT_EQ(Row(), "abcda");
  EXPECT_EQ(first->told, "+-");
  EXPECT_TRUE(list->FrontBox()->IsFront());
  EXPECT_FALSE(first->IsFront());
}

TEST(CircularList, ADragSettlesOnABoxAndATapBringsASideBoxToTheFront) {
  const Ref<CircularScrollList> list = Load("abcdefg");
  // Boxes are 200 apart, so 230 is 1.15 boxes and settles on the next one.
  DragFinger(Middle(), OnScreen({-230, 0}), 60);  // a little more than one box, slowly
  RunSeconds(1);
  EXPECT_EQ(list->FrontIndex(), 1);
  EXPECT_EQ(Row(), "gabcd");
  DragFinger(Middle(), OnScreen({60, 0}), 60);  // less than half a box: back where it was
  RunSeconds(1);
  EXPECT_EQ(list->FrontIndex(), 1);

  // A letter may be in a different box after each scroll, so the box is looked up by what it shows
  // now. Gives an empty reference if none does.
  const auto box_of = [](char letter) {
    for (const Ref<LetterBox>& box : World::FindAll<LetterBox>()) {
      if (box->letter == letter && box->GetNode()->LocalScale().x > 0.01f) return box;
    }
    return Ref<LetterBox>();
  };
  // With "b" in front, "d" is two places to the right, so the tap has to move the list by two.
  TapAt(UiRect::Of(box_of('d')->GetNode())->LocalToScreen({0, 0}));
  RunSeconds(1);
  EXPECT_EQ(list->FrontIndex(), 3);
  EXPECT_EQ(list->FrontBox().As<LetterBox>()->letter, 'd');
  EXPECT_EQ(Row(), "bcdef");
}

TEST(CircularList, AnEmptySourceShowsNoBoxAndFillingItLater) {
  const Ref<CircularScrollList> list = Load("");
  EXPECT_EQ(Row(), "");
  EXPECT_EQ(list->FrontIndex(), -1);
  EXPECT_FALSE(list->FrontBox());
  // Scrolling with nothing to show has to be harmless, and must not spoil the later filling.
  list->ScrollNext();
  RunSeconds(1);
  World::Find<Letters>()->letters = "xy";
  list->Refresh();
  // Read without running a frame, so Refresh itself has to fill the boxes. Here "y" is in front;
  // with "x" there the row would be "xyxyx".
  EXPECT_EQ(Row(), "yxyxy");
  EXPECT_TRUE(list->FrontBox());
}

}  // namespace
}  // namespace Additions::CircularList
