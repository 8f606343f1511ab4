// What a camera has in view, and under the finger.
#pragma once

#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"

namespace Game::Scripts::Extensions::CameraExtensions {

bool IsVector2InCameraView(Ref<Camera> camera, Vec2 point);
// True for any overlap, whatever the name says; not for a mere touch.
bool IsRectFullyInCameraView(Ref<Camera> camera, const Rect& rect);
inline Vec2 GetCameraSize(Ref<Camera> camera) { return Vec2(camera->Aspect(), 1) * 2.f * camera->half_height; }
std::vector<CastHit> GetRaycastHits2DMousePosition(Ref<Camera> camera);
// Shows only that part of the full-screen picture, without squeezing it.
void SetScissorRect(Ref<Camera> camera, const Rect& part);

}  // namespace Game::Scripts::Extensions::CameraExtensions

namespace Game::Scripts::Utils::ScreenUtils {
float GetCurrentAspect();
}  // namespace Game::Scripts::Utils::ScreenUtils
