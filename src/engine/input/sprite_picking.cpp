/*
 * Tests the point against each live sprite that the camera shows and that is no overlay, then has
 * Picking put the hits front first. The order is worked out on nodes, so sprites are turned into
 * their nodes for the sort and looked up again afterwards.
 */
#include "engine/input/sprite_picking.h"

#include <algorithm>

#include "engine/input/picking.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Whether the sprite's picture has its drawing at a point of the world: within the part of it that is not margin.
bool ShowsAt(const Sprite& sprite, Vec2 world) {
  const Rect area = sprite.LocalBounds();
  // An empty area must stop here, since its size is divided by below.
  if (!sprite.picture || area.Width() <= 0 || area.Height() <= 0) return false;
  // The point is given the sprite's own depth, then taken back through its drawing transform into
  // the space of its bounds.
  const Vec4 local = glm::inverse(sprite.DrawTransform()) * Vec4(world, sprite.RawNode().Position().z, 1);
  Vec2 fraction = (Vec2(local) - area.min) / area.Size();
  if (fraction.x < 0 || fraction.x > 1 || fraction.y < 0 || fraction.y > 1) return false;
  if (sprite.fit == Fit::Tiled) return true;
  // The trimmed part is compared in the unflipped picture, so the point is mirrored instead: 0.2
  // from the left becomes 0.8.
  if (sprite.flip_x) fraction.x = 1 - fraction.x;
  if (sprite.flip_y) fraction.y = 1 - fraction.y;
  return sprite.picture->Trim().Contains(fraction);
}

}  // namespace

std::vector<Ref<Sprite>> SpritePicking::At(Vec2 screen, const Camera& camera, bool (*wanted)(const Sprite&)) {
  const Vec2 world = camera.ScreenToWorld(screen);
  std::vector<Ref<Node>> shown;
  for (const Ref<Sprite>& sprite : World::FindAll<Sprite>()) {
    if (!sprite->IsLive() || sprite->IsOverlay() || !camera.layers.Contains(sprite->RawNode().GetLayer())) continue;
    if ((wanted && !wanted(*sprite)) || !ShowsAt(*sprite, world)) continue;
    shown.push_back(sprite->GetNode());
  }
  Picking::FrontFirst(shown, camera);
  std::vector<Ref<Sprite>> found;
  for (const Ref<Node>& node : shown) found.push_back(node->Get<Sprite>());
  return found;
}

}  // namespace engine
