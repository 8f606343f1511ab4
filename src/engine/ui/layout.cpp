/*
 * Measures the active children, lines them up and writes their positions and, where one is
 * imposed, their size. Arrange and NaturalSize share Measure, which puts the origin at the top
 * left corner and lets y fall from row to row; Arrange then shifts the boxes into the node's area.
 * An arrangement equal to the last one is not applied again.
 */
#include "engine/ui/layout.h"

#include "engine/ui/canvas.h"

namespace engine {

REGISTER(Layout);

void Layout::Rebuild() {
  // Forgotten, or Arrange would see nothing new and leave moved children where they are.
  _arranged = {};
  UiRect::Of(GetNode())->Relayout();
}

std::vector<Ref<UiRect>> Layout::Members() const {
  std::vector<Ref<UiRect>> members;
  for (Node* child : RawNode().RawChildren()) {
    if (child->IsSelfActive() && (child->Get<UiRect>() || child->Get<UiGraphic>()))
      members.push_back(UiRect::Of(child));
  }
  return members;
}

std::optional<Vec2> Layout::CellIn(const Rect& area) const {
  if (!share || flow == Flow::grid) return cell;
  Vec2 parts(1);
  // Index 0 is x for a row, 1 is y for a column. Three children in a width of 340 with padding and
  // spacing 10 get (340 - 20 - 20) / 3 = 100. The floor of 1 avoids dividing by zero when there
  // are no children.
  parts[flow == Flow::column] = std::max(1.f, static_cast<float>(Members().size()));
  return glm::max((area.Size() - 2.f * padding - spacing * (parts - 1.f)) / parts, Vec2());
}

std::vector<Layout::Placed> Layout::Measure(std::optional<Vec2> child_size, Vec2& extent) const {
  std::vector<Placed> children;
  Vec2 largest;
  for (const Ref<UiRect>& rect : Members()) {
    children.push_back({rect, {{}, child_size ? *child_size : rect->OwnSize()}});
    largest = glm::max(largest, children.back().box.max);
  }
  extent = {};
  Vec2 pen;
  const int across = std::max(columns, 1), count = int(children.size());
  const bool centring = flow == Flow::grid && rows <= 0 && centre_last_row && count > 0;
  // Seven children in 3 columns: last_row is 2 and holds 1, short_by is 2, so that row shifts
  // right by one column step.
  const int last_row = (count - 1) / across, short_by = across - (count - last_row * across);
  for (int i = 0; auto& [rect, box] : children) {
    const Vec2 size = box.Size();
    const Vec2 room = flow == Flow::grid  ? largest
                      : flow == Flow::row ? Vec2(size.x, largest.y)
                                          : Vec2(largest.x, size.y);
    if (flow == Flow::grid)
      pen = (room + spacing) * (rows > 0 ? Vec2(i / rows, i % rows) : Vec2(i % across, i / across));
    if (centring && i / across == last_row) pen.x += (room.x + spacing.x) * float(short_by) / 2;
    box.min = Vec2(pen.x, -pen.y - room.y) + (room - size) * align;
    box.max = box.min + size;
    extent = glm::max(extent, pen + room);
    // The columns are all there, though the children of a single row are fewer.
    if (centring) extent.x = std::max(extent.x, (room.x + spacing.x) * float(across) - spacing.x);
    pen += (room + spacing) * (flow == Flow::row ? Vec2(1, 0) : Vec2(0, 1));
    ++i;
  }
  return children;
}

std::optional<Vec2> Layout::NaturalSize() {
  Vec2 extent;
  // Shared sizes are derived from the area, which may itself depend on this result, so `cell`
  // alone counts.
  Measure(cell, extent);
  return extent + 2.f * padding;
}

void Layout::Arrange() {
  const Rect area = Get<UiRect>()->Area();
  const std::optional<Vec2> child_size = CellIn(area);
  Vec2 extent;
  const std::vector<Placed> children = Measure(child_size, extent);
  const Vec2 top_left = area.min + padding + (area.Size() - 2.f * padding - extent) * align + Vec2(0, extent.y);
  Arrangement wanted{children, area, top_left};
  if (wanted == _arranged) return;
  _arranged = std::move(wanted);
  for (const auto& [rect, box] : children) {
    if (child_size) {
      rect->_anchor.max = rect->_anchor.min;  // one that stretched would add its parent's size
      rect->_size = child_size;
    }
    rect->SetAt(top_left + box.min + box.Size() * rect->_pivot - rect->AnchorPoint(area));
  }
}

}  // namespace engine
