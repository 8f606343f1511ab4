// What is drawn over what: first by sorting layer, then by order. Among equals the nearer along z is on top, and
// then the one later in the tree.
#pragma once

#include "engine/scene/component.h"

namespace engine {

// Back to front. Pick is for what a finger is dragging; OverCanvas for world things shown above the interface.
NAMED_ENUM(SortingLayer, Background, Default, OverDefault, Pick, UI, OverCanvas);

// Makes everything on and below its node sort as one thing. Inside it layers and orders count only among its
// members, and its masks reach nothing else.
class SortGroup : public Component {
 public:
  AUTHORED(SortGroup, Component, sorting_layer, order, by_height, on_foot);

  SortingLayer sorting_layer = SortingLayer::Default;
  int order = 0;
  // For things that stand on a floor: of two that would tie, the lower one is in front.
  bool by_height = false;
  // For one on its feet on a floor, as a doll who stands or walks there, and in no other group: what else of its layer
  // meets it and stands further back, all that it shows above its foot, is drawn behind it whatever its order or z,
  // unless that sorts by height too.
  bool on_foot = false;
};

}  // namespace engine
