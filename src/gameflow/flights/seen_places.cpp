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
  return main->ScreenToWorld(Vec2(own ? Vec2(own->WorldToScreen(node->Position())) : Vec2(node->Position())));
}

Vec3 CanvasPlaceOf(Vec3 world_point, Ref<Node> widget) {
  const Ref<Camera> main = Camera::Main();
  return UiRect::Of(widget)->ScreenToWorld(main ? Vec2(main->WorldToScreen(world_point)) : Vec2(world_point));
}
