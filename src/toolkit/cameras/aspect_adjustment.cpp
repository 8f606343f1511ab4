/*
 * Measures how far the screen's shape lies between two authored aspects and shifts positions,
 * scales or a camera viewport by that amount. Two components start from the node's own values and
 * blend towards a target, while the others compare aspects within a tolerance or work from fixed
 * numbers.
 */
#include "toolkit/cameras/aspect_adjustment.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr float kSameAspect = 0.01f;

float AspectOf(Vec2 size) { return size.x / size.y; }

}  // namespace

namespace Game::Scripts::Components::AspectAdjustment {

REGISTER(AspectAnchorPosition);
REGISTER(AspectScale);
REGISTER(AspectAction);

float Adjustment::GetEvaluatedRatio() const {
  // With 16:9 as reference and 4:3 as target, a 16:10 screen gives (1.6 - 1.778) / (1.333 - 1.778)
  // = 0.4 as the curve's input.
  return _curve.At(Unlerp(AspectOf(_referenceAspect), AspectOf(_targetAspect), Screen::Aspect()));
}

void AspectAnchorPosition::OnCreated() {
  const Ref<UiRect> rect = Get<UiRect>();
  // The current position is the starting point, so a second run would shift it again.
  rect->SetAt(Extrapolate(rect->At(), _targetAnchoredPosition, _adjustment.GetEvaluatedRatio()));
}

void AspectScale::OnCreated() {
  GetNode()->SetLocalScale(
      WithZ(Extrapolate(Vec2(GetNode()->LocalScale()), _targetScale, _adjustment.GetEvaluatedRatio())));
}

void AspectAction::OnCreated() {
  const float narrowness = AspectOf(_referenceAspect) / Screen::Aspect();
  const Ratio ratio = Near(narrowness, 1, kSameAspect) ? Ratio::Equals
                      : narrowness > 1                 ? Ratio::Smaller
                                                       : Ratio::Bigger;
  // A ratio listed twice still raises the event once.
  if (std::ranges::count(_ratio, ratio) > 0) _onSelectedRatio();
}

}  // namespace Game::Scripts::Components::AspectAdjustment

REGISTER(AspectCameraKeeper);
REGISTER(SizeAdapterByAspectRatio);

void AspectCameraKeeper::OnFirstFrame() {
  constexpr float KEEP_ASPECT = 20.f / 9, maxX = 0.32f, minX = 0.16f, maxW = 0.62f, minW = 0.33f, kBottom = 0.2f,
                  kHeight = 0.56f;
  // On 4:3, t is 0.4, which puts the left edge at 0.256 and makes the width 0.446.
  const float t = std::abs(1 - Screen::Aspect() / KEEP_ASPECT);
  const Vec2 corner(Extrapolate(maxX, minX, t), kBottom);
  Get<Camera>()->viewport = {corner, corner + Vec2(Extrapolate(minW, maxW, t), kHeight)};
}

void SizeAdapterByAspectRatio::OnFirstFrame() {
  if (Near(Screen::Aspect(), AspectOf(glm::trunc(aspect)), kSameAspect)) targetToScale->SetLocalScale(targetScale);
}
