// Lines up the active children of its node in a row, a column or a grid, starting at the top left.
// A node without a size of its own is as large as they need. Children are put in their places when those change, and
// in between a finger or a tween may move them.
#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

NAMED_ENUM(Flow, row, column, grid);

class Layout : public Component, public UiContent {
 public:
  AUTHORED(Layout, Component, flow, spacing, padding, align, columns, rows, cell, share, centre_last_row);

  // Puts the children in their places now, and not only at the end of the frame.
  void Rebuild();

  std::optional<Vec2> NaturalSize() override;
  void Arrange() override;

  Flow flow = Flow::row;
  Vec2 spacing;
  Vec2 padding;
  Vec2 align{0.5f};          // where they stand when there is room to spare: 0 is left or bottom
  int columns = 4;           // of a grid,
  int rows = 0;              // unless it has a fixed number of rows and grows sideways
  std::optional<Vec2> cell;  // the size that every child is given
  bool share = false;        // the children of a row or column fill it in equal parts
  bool centre_last_row =
      false;  // a grid's last row that is not full stands in the middle of the columns, leaving no hole

 private:
  struct Placed {
    Ref<UiRect> rect;
    Rect box;  // from the top left corner of all

    bool operator==(const Placed&) const = default;
  };
  struct Arrangement {
    std::vector<Placed> children;
    Rect area;
    Vec2 top_left;

    bool operator==(const Arrangement&) const = default;
  };

  void OnCreated() override { Rebuild(); }
  std::vector<Ref<UiRect>> Members() const;
  std::optional<Vec2> CellIn(const Rect& area) const;
  std::vector<Placed> Measure(std::optional<Vec2> child_size, Vec2& extent) const;

  Arrangement _arranged;
};

}  // namespace engine
