#include "engine/ui/layout.h"

#include "engine/ui/canvas.h"

namespace engine {

REGISTER(Layout);

std::vector<Layout::Placed> Layout::Measure(Vec2& extent) const {
  std::vector<Placed> children;
  Vec2 largest;
  for (Node* child : RawNode().RawChildren()) {
    if (!child->IsSelfActive() || !(child->Get<UiRect>() || child->Get<UiGraphic>())) continue;
    const Ref<UiRect> rect = UiRect::Of(child);
    children.push_back({rect, {{}, cell ? *cell : rect->OwnSize()}});
    largest = glm::max(largest, children.back().box.max);
  }
  extent = {};
  Vec2 pen;
  for (int i = 0; auto& [rect, box] : children) {
    const Vec2 size = box.Size();
    const Vec2 room = flow == Flow::grid  ? largest
                      : flow == Flow::row ? Vec2(size.x, largest.y)
                                          : Vec2(largest.x, size.y);
    const int across = std::max(columns, 1);
    if (flow == Flow::grid)
      pen = (room + spacing) * (rows > 0 ? Vec2(i / rows, i % rows) : Vec2(i % across, i / across));
    box.min = Vec2(pen.x, -pen.y - room.y) + (room - size) * align;
    box.max = box.min + size;
    extent = glm::max(extent, pen + room);
    pen += (room + spacing) * (flow == Flow::row ? Vec2(1, 0) : Vec2(0, 1));
    ++i;
  }
  return children;
}

std::optional<Vec2> Layout::NaturalSize() {
  Vec2 extent;
  Measure(extent);
  return extent + 2.f * padding;
}

void Layout::Arrange() {
  Vec2 extent;
  const std::vector<Placed> children = Measure(extent);
  const Rect area = Get<UiRect>()->Area();
  const Vec2 top_left = area.min + padding + (area.Size() - 2.f * padding - extent) * align + Vec2(0, extent.y);
  for (const auto& [rect, box] : children) {
    if (cell) rect->_size = cell;
    rect->SetAt(top_left + box.min + box.Size() * rect->_pivot - rect->AnchorPoint(area));
  }
}

}  // namespace engine
