/*
 * Converts points between the main camera's world and a canvas's by way of the screen: the point
 * is projected to screen coordinates on one side and lifted back into the world on the other.
 */
#include "gameflow/flights/seen_places.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

REGISTER(WorldToCanvasPositionCalculation);

Vec3 WorldPlaceOf(Ref<Node> node) {
  const Ref<Canvas> canvas = node->FindAbove<Canvas>(Inactive::Include);
  const Ref<Camera> main = Camera::Main();
  if (!canvas || !main || canvas->Outermost().space == CanvasSpace::world) return node->Position();
  const Ref<Camera> own = canvas->ViewCamera();
  if (own == main) return node->Position();
  // A canvas with no camera of its own has its positions taken as screen coordinates already.
  const Vec2 screen(own ? own->WorldToScreen(node->Position()) : node->Position());
  // A camera in perspective needs a depth; the canvas's own will do.
  return main->ScreenToWorld(Vec3(screen, canvas->Outermost().distance));
}

Vec3 CanvasPlaceOf(Vec3 world_point, Ref<Node> widget) {
  const Ref<Camera> main = Camera::Main();
  return UiRect::Of(widget)->ScreenToWorld(main ? Vec2(main->WorldToScreen(world_point)) : Vec2(world_point));
}
