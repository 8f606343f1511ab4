/*
 * Fits the cameras, the collider at the view's edge and the signs for unseen swimmers to the scene
 * anew in their frame hooks. EnemyIndicator depends on the box that ViewEdge sizes.
 */
#include "minigames/water/snake/cameras.h"

#include "minigames/water/snake/steering.h"

namespace VuvuZedu::Snake {
namespace {

constexpr float kZoomSeconds = 5;

}  // namespace

REGISTER(ObserverCamera);
REGISTER(MiniMap);
REGISTER(CameraWindow);
REGISTER(ViewEdge);
REGISTER(EnemyIndicator);

void ObserverCamera::ChangeMinY() { Tween::Field(_camera, &Camera::half_height, _offsetInPlay, kZoomSeconds); }

void ObserverCamera::OnLateFrame() {
  if (!_target) return;
  // The goal is clamped, not the camera, so the view eases to a stop at the limits.
  const Vec2 goal = glm::clamp(Vec2(_target->Position()), Vec2(_minX, _minY), Vec2(_maxX, _maxY));
  GetNode()->SetPosition(Lerp(Vec2(GetNode()->Position()), goal, EasedShare(_smoothing, Clock::Delta())));
}

void MiniMap::OnLateFrame() {
  const Vec2 reach(_borderX, _borderY);
  GetNode()->SetPosition(glm::clamp(Vec2(_target->Position()), -reach, reach));
}

void CameraWindow::OnLateFrame() {
  const Rect window = Get<UiRect>()->WorldArea();
  const Vec2 screen = Camera::Main()->PixelArea().Size();
  // Shares of the screen: a widget from 480 to 960 on a width of 1920 gives 0.25 to 0.5.
  _camera->viewport = {window.min / screen, window.max / screen};
  _camera->SetEnabled(true);
}

void ViewEdge::OnLateFrame() { Get<BoxCollider>()->SetSize(FindAbove<Camera>()->WorldArea().Size() - 2 * _margin); }

void EnemyIndicator::OnFrame() {
  _indicator->ActivateIf(!_renderer->IsSeen());
  if (!_indicator->IsActive()) return;
  const std::vector<CastHit> hits =
      Physics::CastLine(GetNode()->Position(), Camera::Main()->GetNode()->Position(), _edgeLayer);
  // Without a hit the sign keeps its last place.
  if (!hits.empty()) _indicator->SetPosition(hits.front().point);
}

}  // namespace VuvuZedu::Snake
