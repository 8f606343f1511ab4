// What the main camera sees, in world units. The scene must have a camera.
#pragma once

#include "engine/render/camera.h"
#include "framework/framework.h"

namespace QEL {

// Holds no state: each call asks the camera again, so the answers follow one that moves or changes
// its size. A caller that needs several edges can take one View instead.
struct GetScreen {
  static Ref<Camera> FindCamera() { return Camera::Main(); }

  static float left() { return View().min.x; }
  static float right() { return View().max.x; }
  static float bottom() { return View().min.y; }
  static float top() { return View().max.y; }
  static float width() { return View().Width(); }
  static float height() { return View().Height(); }
  // The camera stores half its height, hence the doubling: a half height of 5 and an aspect of 1.6
  // give a view 16 wide and 10 high.
  static Rect View(Ref<Camera> camera = FindCamera()) {
    return Rect::Around(camera->GetNode()->Position(), 2 * camera->half_height * Vec2(camera->Aspect(), 1));
  }
  // With the camera's z.
  static Vec3 MinWorld(Ref<Camera> camera) { return WithZ(View(camera).min, camera->GetNode()->Position().z); }
  static Vec3 MaxWorld(Ref<Camera> camera) { return WithZ(View(camera).max, camera->GetNode()->Position().z); }

  static Vec2 ScreenToWorldPoint(Vec2 point) { return FindCamera()->ScreenToWorld(point); }
  static Vec2 WorldToScreenPoint(Vec2 point) { return FindCamera()->WorldToScreen(point); }
};

}  // namespace QEL
