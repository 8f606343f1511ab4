/*
 * Lists the cameras as they are constructed, picks out those that may draw, and converts points
 * between screen, viewport and world. A screen point becomes a fraction of PixelArea, then an
 * eye-space point through HalfSizeAt, and the node's rotation and position take it to the world.
 * ViewOnto packs the same half sizes and WorldToEye into one matrix for drawing, so the point
 * conversions and the matrix have to change together.
 */
#include "engine/render/camera.h"

#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr std::string_view kMainTag = "MainCamera", kMainName = "Main Camera";
constexpr float kNearLimit = 0.1f;
constexpr float kTiny = 1e-6f;

std::vector<Ref<Camera>> known_cameras;

// One that is about to wake counts too: the rest of its scene may ask for it before its own hooks have run.
bool IsWorking(const Ref<Camera>& camera) {
  if (!camera || !camera->IsEnabled() || !camera->GetNode()) return false;
  if (camera->IsLive()) return true;
  for (Ref<Node> node = camera->GetNode(); node; node = node->Parent()) {
    if (!node->IsSelfActive()) return false;
  }
  return !camera->RawNode().IsTemplate();
}

// Keeps divisors off zero: anything closer to it than kTiny, of either sign, becomes positive
// kTiny.
float NotZero(float value) { return std::abs(value) < kTiny ? kTiny : value; }
float AspectOf(const Rect& area) { return NotZero(area.Width()) / NotZero(area.Height()); }

}  // namespace

REGISTER(Camera);

Camera::Camera() {
  // Empty references are dropped only here; until the next camera is constructed, IsWorking passes
  // over them.
  std::erase_if(known_cameras, std::logical_not());
  known_cameras.emplace_back(this);
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras;
  std::ranges::copy_if(known_cameras, std::back_inserter(cameras), IsWorking);
  // Stable, so cameras of equal depth keep the order in which they were constructed.
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
  return cameras;
}

// A scene may name its camera rather than tag it.
Ref<Camera> Camera::Main() {
  const std::vector<Ref<Camera>> cameras = All();
  for (const Ref<Camera>& camera : cameras) {
    if (camera->RawNode().HasTag(kMainTag)) return camera;
  }
  for (const Ref<Camera>& camera : cameras) {
    if (camera->RawNode().Name() == kMainName) return camera;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

Rect Camera::PixelArea() const {
  const Vec2 screen = Screen::Size();
  // Both corners round alike, so two viewports that meet at 0.5 of a 1281 pixel screen share one
  // edge, without gap or overlap.
  return {glm::round(viewport.min * screen), glm::round(viewport.max * screen)};
}

float Camera::Aspect() const { return AspectOf(PixelArea()); }

Rect Camera::WorldArea() const {
  const Rect pixels = PixelArea();
  const Vec2 corner = ScreenToWorld(pixels.min);
  return Rect{corner, corner}.Including(ScreenToWorld(pixels.max));
}

Vec2 Camera::HalfSizeAt(float distance, float aspect) const {
  // With a 60 degree field of view, a distance of 10 gives 10 * tan(30°), about 5.77, as half the
  // height.
  const float height = perspective ? distance * std::tan(field_of_view / 2 * kRadiansPerDegree) : half_height;
  return Vec2(aspect, 1) * NotZero(height);
}

// A camera ignores its node's scale.
Mat4 Camera::WorldToEye() const {
  Mat4 matrix = glm::mat4_cast(glm::inverse(RawNode().Rotation()));
  // The matrix holds only the rotation at this point. The slant must come after: added earlier, it
  // would also shift the translation, whereas now it follows world z and leaves the plane z = 0
  // unmoved.
  matrix[3] = matrix * Vec4(-RawNode().Position(), 1);
  matrix[2] += Vec4(slant, 0, 0);
  return matrix;
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 eye = WorldToEye() * Vec4(world, 1);
  return {Vec2(eye) / HalfSizeAt(eye.z, Aspect()) / 2.f + 0.5f, eye.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 eye((Vec2(point) * 2.f - 1.f) * HalfSizeAt(point.z, Aspect()), point.z);
  return RawNode().Position() + RawNode().Rotation() * eye;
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
  // From z = -10, looking straight along z, the distance is 10. A line parallel to the plane gives
  // a very far point instead of a division by zero.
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
    // The last component copies eye z into w for the perspective division. Depth then runs from -1
    // at kNearLimit to 1 at far_limit.
    lens[2] = {0, 0, (far_limit + kNearLimit) / range, 1};
    lens[3] = {0, 0, -2 * far_limit * kNearLimit / range, 0};
  } else {
    lens[2].z = 1 / far_limit;
  }
  Mat4 crop;
  crop[0].x = 1 / scissor.Width();
  crop[1].y = 1 / scissor.Height();
  // Stretches the scissored part over the whole clip space: for x from 0.5 to 1 the scale is 2 and
  // the offset -1, so 0 goes to -1 and 1 stays at 1.
  crop[3] = Vec4((1.f - 2.f * scissor.Center()) / scissor.Size(), 0, 1);
  const auto corner = [&](Vec2 fraction) { return glm::round(pixels.min + pixels.Size() * fraction); };
  return {this, crop * lens * WorldToEye(), {corner(scissor.min), corner(scissor.max)}};
}

}  // namespace engine
