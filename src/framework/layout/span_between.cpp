/*
 * Measures the free room in world units, fits whole tiles into it, then sizes the sprite and
 * centres its node there.
 */
#include "framework/layout/span_between.h"

#include "framework/layout/get_screen.h"

namespace QEL {

REGISTER(SpanBetween);

namespace {

// Where an interface rectangle lies across the world that `camera` sees.
std::pair<float, float> Across(const Ref<UiRect>& rect, const Ref<Camera>& camera) {
  const Rect area = rect->Area();
  const float from = camera->ScreenToWorld(rect->LocalToScreen(area.min)).x;
  const float to = camera->ScreenToWorld(rect->LocalToScreen(area.max)).x;
  return std::minmax(from, to);
}

}  // namespace

void SpanBetween::OnFirstFrame() {
  const Ref<Camera> camera = GetScreen::FindCamera();
  const Rect view = GetScreen::View(camera);
  // The room runs from the left neighbour's right edge to the right neighbour's left edge, less
  // the margin at both ends.
  const float from = (left ? Across(left, camera).second : view.min.x) + margin;
  const float to = (right ? Across(right, camera).first : view.max.x) - margin;

  const Ref<Sprite> sprite = Get<Sprite>();
  const Picture& picture = *sprite->picture;
  const float ends = picture.Border().x + picture.Border().z, tile = picture.Size().x - ends;
  // With a room of 10, ends of 1 in total and tiles of 2, four tiles fit and the picture becomes 9
  // wide.
  const int tiles = tile > 0 ? int(std::floor((to - from - ends) / tile)) : 0;
  if (tiles < 1) {  // no room even for one
    sprite->SetEnabled(false);
    return;
  }
  sprite->fit = Fit::Tiled;
  sprite->size = {ends + float(tiles) * tile, picture.Size().y};
  Vec3 at = GetNode()->Position();
  at.x = (from + to) / 2;
  GetNode()->SetPosition(at);
}

}  // namespace QEL
