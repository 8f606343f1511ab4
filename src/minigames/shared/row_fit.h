// Draws the camera in on a short row of things and back out as the row grows: the active children of a node, with a
// margin on each side, fill the width of the screen, but the camera comes no nearer than the size it was given. The
// row is measured when a thing joins or leaves it, so that one which only moves (a flask lifted to pour) leaves no
// gap. It frames the first row at once and eases to each change after that.
#pragma once

#include "engine/prelude.h"

namespace engine {
class Camera;
}

class RowFit : public Component {
 public:
  AUTHORED(RowFit, Component, row, margin, seconds);

 private:
  void OnCreated() override;
  void OnLateFrame() override;
  float HalfHeightFor(const std::vector<Ref<Node>>& things) const;

  Ref<Node> row;
  float margin = 0;  // in world units, beyond the outermost children
  float seconds = 1;

  Ref<Camera> _camera;
  float _nearest = 0;  // the half-height it was given
  int _measured = -1;  // how many things the row held when it was last measured; none yet
  float _aimedAt = 0;
};
