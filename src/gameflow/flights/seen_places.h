// Flying icons and the tutorial's finger cross between the scene and the interface, whose worlds differ. These say
// where something of the one is seen in the other.
#pragma once

#include "toolkit/cameras/camera_components.h"

// The point in the main camera's world at which a node is seen, whatever canvas it may be on.
Vec3 WorldPlaceOf(Ref<Node> node);
// The point in a widget's world that covers one in the main camera's.
Vec3 CanvasPlaceOf(Vec3 world_point, Ref<Node> widget);

// From the main camera to the canvas that it stands on, with nothing to wire up.
class WorldToCanvasPositionCalculation : public Game::Scripts::Common::PositionCalculation {
 public:
  AUTHORED(WorldToCanvasPositionCalculation, PositionCalculation);

  Vec3 CalculatePosition(Vec3 position) const override { return CanvasPlaceOf(position, GetNode()); }
};
