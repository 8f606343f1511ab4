// The contact sheet of cooked pictures. Each is fitted into its cell, but never enlarged more than twice.
#include "cook/contact_sheet.h"
#include "engine/render/sprite.h"

namespace cook {
namespace {

constexpr float kRoomAround = 1.08f;
constexpr float kMostZoom = 2;

void DrawPictures(Command::Arguments words) {
  using namespace engine;
  const SheetArguments arguments(words.subspan(1));
  const int width = arguments.Number("width", 190);
  // The height follows the width unless it is given: width=300 alone makes cells of 300 by 300.
  const IVec2 cell(width, arguments.Number("height", width));
  std::vector<SheetCell> cells;
  // Cells come in the order of the patterns, so a picture that matches two of them is shown twice.
  for (const std::string& pattern : arguments.patterns) {
    for (const ContentEntry* entry : Catalog::List(Picture::kContentKind)) {
      if (!MatchesPattern(pattern, entry->Name())) continue;
      const Ref<Sprite> sprite = Node::Create("Picture")->Add<Sprite>();
      sprite->picture = Catalog::Load<Picture>(*entry);
      const Rect bounds = sprite->Bounds();
      // The larger area wins. A small picture gets a view of at least half the cell's pixels, 95
      // for a cell of 190, which is what limits the zoom to two.
      const Vec2 shown = glm::max(bounds.Size() * kRoomAround, Vec2(cell) / (kPixelsPerUnit * kMostZoom));
      cells.push_back({std::string(entry->ShortName()), sprite, Rect::Around(bounds.Center(), shown)});
    }
  }
  WriteContactSheet(words[0], cells, cell, arguments.Number("columns", 8));
}

const Command kPictures("pictures", "OUT.png PICTURE... [width=190] [height=190] [columns=8]", 2, DrawPictures);

}  // namespace
}  // namespace cook
