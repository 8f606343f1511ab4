#include "engine/render/camera.h"

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::string_view kMainTag = "MainCamera";
constexpr float kNearLimit = 0.1f;
constexpr float kTiny = 1e-6f;

std::vector<Ref<Camera>> working_cameras;

float NotZero(float value) { return std::abs(value) < kTiny ? kTiny : value; }
float AspectOf(const Rect& area) { return NotZero(area.Width()) / NotZero(area.Height()); }

}  // namespace

REGISTER(Camera);

void Camera::OnEnabled() { working_cameras.emplace_back(this); }
void Camera::OnDisabled() {
  std::erase_if(working_cameras, [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras = working_cameras;
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
  return cameras;
}

Ref<Camera> Camera::Main() {
  // Searched in the tree when need be, since the rest of a scene may ask before the camera's own hooks have run.
  const auto is_main = [](const Ref<Camera>& camera) { return camera->IsEnabled() && camera->GetNode()->Tag() == kMainTag; };
  if (const auto found = std::ranges::find_if(working_cameras, is_main); found != working_cameras.end()) return *found;
  Ref<Camera> first;
  for (const Ref<Camera>& camera : World::FindAll<Camera>()) {
    if (is_main(camera)) return camera;
    if (camera->IsEnabled() && (!first || camera->depth < first->depth)) first = camera;
  }
  return first;
}

Rect Camera::PixelArea() const {
  const Vec2 screen = Screen::Size();
  return {glm::round(viewport.min * screen), glm::round(viewport.max * screen)};
}

float Camera::Aspect() const { return AspectOf(PixelArea()); }

Rect Camera::WorldArea() const {
  const Rect pixels = PixelArea();
  const Vec2 corner = ScreenToWorld(pixels.min);
  return Rect{corner, corner}.Including(ScreenToWorld(pixels.max));
}

Vec2 Camera::HalfSizeAt(float distance, float aspect) const {
  const float height = perspective ? distance * std::tan(field_of_view / 2 * kRadiansPerDegree) : half_height;
  return Vec2(aspect, 1) * NotZero(height);
}

// A camera ignores its node's scale.
Mat4 Camera::WorldToEye() const {
  Mat4 matrix = glm::mat4_cast(glm::inverse(GetNode()->Rotation()));
  matrix[3] = matrix * Vec4(-GetNode()->Position(), 1);
  return matrix;
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 eye = WorldToEye() * Vec4(world, 1);
  return {Vec2(eye) / HalfSizeAt(eye.z, Aspect()) / 2.f + 0.5f, eye.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 eye((Vec2(point) * 2.f - 1.f) * HalfSizeAt(point.z, Aspect()), point.z);
  return GetNode()->Position() + GetNode()->Rotation() * eye;
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Rect pixels = PixelArea();
  const Vec3 point = WorldToViewport(world);
  return {pixels.min + Vec2(point) * pixels.Size(), point.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  const Rect pixels = PixelArea();
  return ViewportToWorld({(Vec2(screen) - pixels.min) / glm::max(pixels.Size(), 1.f), screen.z});
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  const SightLine line = LineThrough(screen);
  return line.At(-line.origin.z / NotZero(line.direction.z));
}

SightLine Camera::LineThrough(Vec2 screen) const {
  const Vec3 origin = ScreenToWorld(WithZ(screen, 0));
  return {origin, Normalized(ScreenToWorld(WithZ(screen, 1)) - origin)};
}

Asset<Texture> Camera::Capture(IVec2 size) const { return Renderer::Capture(*this, size); }

View Camera::ViewOnto(Rect pixels) const {
  const Vec2 half = HalfSizeAt(1, AspectOf(pixels));
  Mat4 lens;
  lens[0].x = 1 / half.x;
  lens[1].y = 1 / half.y;
  if (perspective) {
    const float range = far_limit - kNearLimit;
    lens[2] = {0, 0, (far_limit + kNearLimit) / range, 1};
    lens[3] = {0, 0, -2 * far_limit * kNearLimit / range, 0};
  } else {
    lens[2].z = 1 / far_limit;
  }
  return {this, lens * WorldToEye(), pixels};
}

}  // namespace engine
