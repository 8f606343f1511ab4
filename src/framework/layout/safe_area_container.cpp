/*
 * Turns the safe area's pixels into anchors, as fractions of the screen, and sets them again only
 * when that area changes.
 */
#include "framework/layout/safe_area_container.h"

namespace QEL::Utility {

REGISTER(SafeAreaContainer);

void SafeAreaContainer::OnCreated() {
  container = Get<UiRect>();
  if (!container) Log::Error("Cannot apply safe area - no RectTransform found on {}", GetNode()->Name());
  Refresh();
}

void SafeAreaContainer::Refresh() {
  // The exchange stores the new area while comparing the old one.
  if (container && std::exchange(lastSafeArea, SafeArea()) != SafeArea()) Refresh(container, ignoreX, ignoreY);
}

void SafeAreaContainer::Refresh(Ref<UiRect> rect, bool ignoreX, bool ignoreY) {
  const Vec2 screen = Screen::Size();
  // A notch of 100 pixels on a side of 2000 moves that anchor by 0.05.
  Anchor anchor{SafeArea().min / screen, SafeArea().max / screen};
  for (const int axis : {0, 1}) {
    if (!(axis == 0 ? ignoreX : ignoreY)) continue;
    anchor.min[axis] = 0;
    anchor.max[axis] = 1;
  }
  rect->SetAnchor(anchor);
}

Rect SafeAreaContainer::InWorld(Ref<Camera> camera) {
  return {camera->ScreenToWorld(SafeArea().min), camera->ScreenToWorld(SafeArea().max)};
}

}  // namespace QEL::Utility
