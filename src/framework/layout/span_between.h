// Lays a tiled picture along the view in the room that two parts of the interface leave between them: as many whole
// tiles as fit, with the picture's two ends, in the middle of that room. So string lights under the top edge never
// pass behind a button and never end in half a lamp, at any shape of screen. It happens once, in the first frame,
// when the interface has its place; the node is unscaled, and the picture's pivot lies on its middle across.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/ui_rect.h"
#include "framework/framework.h"

namespace QEL {

class SpanBetween : public Component {
 public:
  AUTHORED(SpanBetween, Component, left, right, margin);

 private:
  void OnFirstFrame() override;

  Ref<UiRect> left, right;  // without one, the edge of the view stands in
  float margin = 0;         // kept clear at each end, in world units
};

}  // namespace QEL
