#include "drive/node_view.h"

#include "engine/animation/skeleton/puppet.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/text/lettering.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace drive {
namespace {

// The one that draws the node last, preferring those that have it in view.
std::optional<Vec2> ThroughCameras(const Node& node, Vec3 world) {
  std::optional<Vec2> in_view, beside_view;
  for (const Ref<Camera>& camera : Camera::All()) {
    const Vec3 point = camera->WorldToScreen(world);
    if (!camera->layers.Contains(node.GetLayer()) || (camera->perspective && point.z <= 0)) continue;
    (camera->PixelArea().Contains(point) ? in_view : beside_view) = point;
  }
  return in_view ? in_view : beside_view;
}

Data IdOfReferred(Object* object) {
  if (const auto* component = dynamic_cast<Component*>(object)) return component->RawNode().Serial();
  if (const auto* node = dynamic_cast<Node*>(object)) return node->Serial();
  return {};
}

}  // namespace

Vec2 Flipped(Vec2 point) { return {point.x, Screen::Height() - point.y}; }

std::optional<Vec2> TouchPoint(Node& node) {
  if (node.FindAbove<Canvas>(Inactive::Include)) {
    const Ref<UiRect> rect = node.FindAbove<UiRect>(Inactive::Include);
    if (rect)
      return rect->LocalToScreen(rect == node.Get<UiRect>() ? rect->Area().Center()
                                                            : Vec2(rect->RawNode().ToLocal(node.Position())));
  }
  for (const Ref<Collider>& collider : node.GetAll<Collider>()) {
    if (collider->IsEnabled()) return ThroughCameras(node, WithZ(collider->Bounds().Center(), node.Position().z));
  }
  return ThroughCameras(node, node.Position());
}

std::array<Vec2, 4> CornersOf(const Rect& area) {
  return {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)};
}

// The camera that draws it: of those meant for it, the last that has its middle in view, else the last before whose
// eye it lies. None for an overlay, which is drawn in the screen's own pixels.
std::optional<const Camera*> CameraOf(const Drawable& drawn, Vec3 middle) {
  if (drawn.IsOverlay()) return nullptr;
  const Ref<Camera> own = drawn.OwnCamera();
  const Camera *in_view = nullptr, *beside_view = nullptr;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (own ? own != camera : !camera->layers.Contains(drawn.RawNode().GetLayer())) continue;
    const Vec3 point = camera->WorldToScreen(middle);
    if (camera->perspective && point.z <= 0) continue;
    (camera->PixelArea().Contains(point) ? in_view : beside_view) = camera.Get();
  }
  if (const Camera* camera = in_view ? in_view : beside_view) return camera;
  return std::nullopt;
}

// The points that what it draws lies within, in the space that it is drawn in: a mesh's own, so that a turned one is
// not said to reach as far as the corners of its turned box; else the corners of that box.
std::vector<Vec3> Hull(const Drawable& drawn) {
  if (const auto* mesh = dynamic_cast<const Mesh*>(&drawn); mesh && mesh->geometry) return mesh->geometry->Points();
  const Box box = drawn.LocalBox();
  std::vector<Vec3> corners;
  for (const float x : {box.min.x, box.max.x}) {
    for (const float y : {box.min.y, box.max.y}) {
      for (const float z : {box.min.z, box.max.z}) corners.emplace_back(x, y, z);
    }
  }
  return corners;
}

// Where the hull of what it draws comes on the screen, through the transform that it is drawn with: a line's points,
// for one, are in the world already.
std::optional<std::vector<Vec2>> DrawnCorners(const Drawable& drawn) {
  constexpr float kCannotSay = 1e5f;  // a drawable that cannot say how far it reaches says everywhere
  const Box box = drawn.LocalBox();
  if (box.max.x - box.min.x > kCannotSay) return std::nullopt;
  const Mat4& transform = drawn.DrawTransform();
  const std::optional<const Camera*> camera = CameraOf(drawn, transform * Vec4(box.Center(), 1));
  if (!camera) return std::nullopt;
  std::vector<Vec2> corners;
  for (const Vec3& local : Hull(drawn)) {
    const Vec3 world = transform * Vec4(local, 1);
    if (!*camera) {
      corners.emplace_back(world);
      continue;
    }
    const Vec3 point = (*camera)->WorldToScreen(world);
    if ((*camera)->perspective && point.z <= 0) return std::nullopt;  // behind the eye: no box says it
    corners.emplace_back(point);
  }
  if (corners.empty()) return std::nullopt;
  return corners;
}

// Of what the node draws itself, or of its place in the interface.
std::optional<Rect> ScreenBounds(Node& node) {
  std::vector<Vec2> corners;
  if (node.FindAbove<Canvas>(Inactive::Include)) {
    const Ref<UiRect> rect = node.Get<UiRect>();
    if (!rect) return std::nullopt;
    for (const Vec2& corner : CornersOf(rect->Area())) corners.push_back(rect->LocalToScreen(corner));
  } else {
    const Ref<Drawable> drawn = node.Get<Drawable>();
    if (!drawn) return std::nullopt;
    std::optional<std::vector<Vec2>> drawn_corners = DrawnCorners(*drawn);
    if (!drawn_corners) return std::nullopt;
    corners = std::move(*drawn_corners);
  }
  Rect bounds{corners.front(), corners.front()};
  for (const Vec2& corner : corners) bounds = bounds.Including(corner);
  return bounds;
}

bool IsOnScreen(Node& node) {
  const std::optional<Vec2> point = TouchPoint(node);
  return point && Screen::Area().Contains(*point);
}

std::optional<std::string> TextOf(Node& node) {
  const Ref<Lettering> lettering = node.Get<Lettering>();
  return lettering ? std::optional(lettering->Text()) : std::nullopt;
}

Data Describe(Node& node) {
  constexpr Vec2 kNowhere{-1, -1};
  Data::List components;
  for (const Component* component : node.RawComponents()) components.emplace_back(component->Class().name);
  const Vec3 world = node.Position(), scale = node.WorldScale();
  Data description = Data::Map{{"id", node.Serial()},
                               {"path", node.Path()},
                               {"active", node.IsActive()},
                               {"components", std::move(components)},
                               {"world", Data::List{world.x, world.y, world.z}},
                               {"scale", Data::List{scale.x, scale.y, scale.z}},
                               {"angle", node.Angle()},
                               {"screen", Describe(TouchPoint(node).value_or(Flipped(kNowhere)))},
                               {"visible", IsOnScreen(node)}};
  if (const std::optional<std::string> text = TextOf(node)) description.Set("text", *text);
  if (const std::optional<Rect> bounds = ScreenBounds(node)) {
    const Vec2 top_left = Flipped({bounds->min.x, bounds->max.y}),
               bottom_right = Flipped({bounds->max.x, bounds->min.y});
    description.Set("bounds", Data::List{top_left.x, top_left.y, bottom_right.x, bottom_right.y});
  }
  return description;
}

namespace {

// Each picture that a skeleton shows, back to front, with its slot and where it lies on the screen.
Data DrawnParts(const Puppet& puppet, const Drawable& drawn) {
  Data::List parts;
  const Mat4& transform = drawn.DrawTransform();
  const std::optional<const Camera*> camera = CameraOf(drawn, transform * Vec4(drawn.LocalBox().Center(), 1));
  if (!camera) return parts;
  for (const Puppet::ShownPart& part : puppet.ShownParts()) {
    std::optional<Rect> bounds;
    for (const Vec3& corner : part.corners) {
      const Vec3 world = transform * Vec4(corner, 1);
      const Vec2 point = *camera ? Vec2((*camera)->WorldToScreen(world)) : Vec2(world);
      bounds = bounds ? bounds->Including(point) : Rect{point, point};
    }
    const Vec2 top_left = Flipped({bounds->min.x, bounds->max.y}),
               bottom_right = Flipped({bounds->max.x, bounds->min.y});
    parts.emplace_back(Data::Map{{"slot", std::string(part.slot)},
                                 {"picture", part.attachment->name},
                                 {"bounds", Data::List{top_left.x, top_left.y, bottom_right.x, bottom_right.y}}});
  }
  return parts;
}

}  // namespace

Data Describe(Vec2 point) { return Data::List{Flipped(point).x, Flipped(point).y}; }

Data FieldsOf(Component& component) {
  Data fields = component.AuthoredFields().Write({.reference = IdOfReferred});
  fields.Set("enabled", component.IsEnabled());
  // A picture made at run time has no name to show: say that there is one.
  const Picture* shown = nullptr;
  if (const auto* image = dynamic_cast<Image*>(&component)) shown = image->picture.get();
  if (const auto* sprite = dynamic_cast<Sprite*>(&component)) shown = sprite->picture.get();
  if (shown && shown->Name().empty()) fields.Set("made", true);
  if (auto* puppet = dynamic_cast<Puppet*>(&component)) {
    Data::List worn;
    for (const auto& attachment : puppet->Worn().All()) worn.emplace_back(attachment->name);
    fields.Set("worn", std::move(worn));
    if (const auto* drawn = dynamic_cast<const Drawable*>(&component)) fields.Set("drawn", DrawnParts(*puppet, *drawn));
  }
  return fields;
}

}  // namespace drive
