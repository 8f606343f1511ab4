// A camera looks along its node's z axis and shows the nodes on its layers. Cameras draw in order of depth, each over
// the last. Screen points are pixels from the bottom left, and their z is the distance in front of the camera.
#pragma once

#include "engine/content/catalog.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

class Texture;

struct SightLine {
  Vec3 origin, direction;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  AUTHORED(Camera, Component, half_height, perspective, field_of_view, far_limit, depth, layers, viewport, clears,
           background);

  Camera();

  // The first working camera on a node tagged "MainCamera", else the one that draws first; none if there is none.
  static Ref<Camera> Main();
  // The working cameras, in the order in which they draw.
  static std::vector<Ref<Camera>> All();

  Rect PixelArea() const;
  float Aspect() const;
  // What it sees of the plane z = 0.
  Rect WorldArea() const;

  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen(WithZ(world)); }
  // The point of the plane z = 0 under a screen point.
  Vec2 ScreenToWorld(Vec2 screen) const;
  // The viewport runs from 0 to 1 each way.
  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  SightLine LineThrough(Vec2 screen) const;

  // Draws what it sees at once, even when it is switched off. The picture's shape takes the place of the viewport.
  Asset<Texture> Capture(IVec2 size) const;

  View GetView() const { return ViewOnto(PixelArea()); }
  View ViewOnto(Rect pixels) const;

  float half_height = 5;  // in world units, without perspective
  bool perspective = false;
  float field_of_view = 60;  // from bottom to top, with perspective
  float far_limit = 1000;    // without perspective it sees as far behind itself
  float depth = 0;
  LayerMask layers = LayerMask::All();
  Rect viewport{{0, 0}, {1, 1}};
  Rect scissor{{0, 0}, {1, 1}};  // the part of the viewport that is drawn; the picture does not move
  Vec2 slant;                    // how far a point moves on the screen, in units, for each unit of its z
  // Only a camera that clears paints its background; switch it off for one that draws over another.
  bool clears = true;
  Color background = Color::Hex(0x7cc8ff);

 private:
  Vec2 HalfSizeAt(float distance, float aspect) const;
  Mat4 WorldToEye() const;
};

}  // namespace engine
