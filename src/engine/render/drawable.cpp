/*
 * Works out where a drawable stands in the world and whether it is in view, and tells a
 * SightWatcher once for each change of that.
 */
#include "engine/render/drawable.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace engine {

REGISTER(SortGroup);
REGISTER(Drawable);
REGISTER(SightWatcher);

const Page* Material::GetPage() const { return picture ? picture->AsTexture().get() : nullptr; }

const Mat4& Drawable::DrawTransform() const {
  static const Mat4 kNone;
  return IsInWorldSpace() ? kNone : RawNode().WorldMatrix();
}

Rect Drawable::Bounds() const {
  const Mat4& transform = DrawTransform();
  const Rect local = LocalBounds();
  // Adding the absolute spans of both sides gives the upright box: 2 by 1 turned by 90 degrees
  // becomes 1 by 2.
  const Vec2 size = glm::abs(Vec2(transform[0]) * local.Width()) + glm::abs(Vec2(transform[1]) * local.Height());
  return Rect::Around(transform * Vec4(local.Center(), 0, 1), size);
}

bool Drawable::IsSeen() const {
  if (!IsLive()) return false;
  return IsOverlay() || std::ranges::any_of(Camera::All(), [this](const Ref<Camera>& camera) {
           return camera->GetView().Shows(*this);
         });
}

void SightWatcher::OnLateFrame() {
  const Ref<Drawable> drawable = RawNode().Get<Drawable>();
  See(drawable && drawable->IsSeen());
}

void SightWatcher::See(bool seen) {
  // The new state is stored before the hook runs, and an unchanged one calls nothing.
  if (std::exchange(_seen, seen) != seen) seen ? OnBecameVisible() : OnBecameInvisible();
}

}  // namespace engine
