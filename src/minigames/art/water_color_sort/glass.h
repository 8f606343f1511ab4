// The inside of a flask, for water that lies level in it however it leans. It is a tube with a round bottom, in the
// flask's own frame; a level is a height above the flask's pivot along the world's up, with the flask turned
// anticlockwise by `degrees`. Water keeps its area as the flask leans: what filled it up to a height upright fills
// it, leaning, up to the level that holds the same area.
#pragma once

#include <vector>

#include "engine/prelude.h"

namespace Game::DrawClub::WaterColorSort::Scripts {

class Glass {
 public:
  // Its bottom is a half circle across the width of `inside`, and its mouth the top edge.
  explicit Glass(const Rect& inside);

  // What it holds up to `height` of its own frame when it stands upright.
  float AreaUpTo(float height) const { return AreaBelow(height, 0); }
  float AreaBelow(float level, float degrees) const;
  // The lowest level that holds `area`; the level of its highest point when it holds less.
  float LevelHolding(float area, float degrees) const;
  // Its lowest and highest points, as levels.
  float Lowest(float degrees) const;
  float Highest(float degrees) const;
  // How far it reaches from the vertical through its pivot, to either side, leaning so.
  float Reach(float degrees) const;

 private:
  std::vector<Vec2> _outline;  // anticlockwise
};

}  // namespace Game::DrawClub::WaterColorSort::Scripts
