// Short cuts for interface rectangles, scroll views and finger relays.
#pragma once

#include "engine/input/finger_relay.h"
#include "engine/prelude.h"
#include "engine/ui/scroll_view.h"

namespace Extensions::RendererExtensions {

int CountCornersVisibleFromCamera(Ref<UiRect> rect, Ref<Camera> camera);
// A corner on the edge of `shape` does not count.
int CountCornersVisibleFromRect(Ref<UiRect> rect, Ref<UiRect> shape);
inline bool IsFullyVisibleFromCamera(Ref<UiRect> rect, Ref<Camera> camera) {
  return CountCornersVisibleFromCamera(rect, camera) == 4;
}
inline bool IsFullyVisibleFromRect(Ref<UiRect> rect, Ref<UiRect> shape) {
  return CountCornersVisibleFromRect(rect, shape) == 4;
}
inline bool IsVisibleFromCamera(Ref<UiRect> rect, Ref<Camera> camera) {
  return CountCornersVisibleFromCamera(rect, camera) > 0;
}
inline bool IsVisibleFromRect(Ref<UiRect> rect, Ref<UiRect> shape) {
  return CountCornersVisibleFromRect(rect, shape) > 0;
}

}  // namespace Extensions::RendererExtensions

namespace Additions::Extensions::RectTransformExtensions {

// Each is the distance inwards from that side of the anchor.
void SetLeft(Ref<UiRect> rect, float left);
void SetRight(Ref<UiRect> rect, float right);
void SetTop(Ref<UiRect> rect, float top);
void SetBottom(Ref<UiRect> rect, float bottom);
// Grows by the same amount both ways until it meets a side of `target`.
void FitInRect(Ref<UiRect> rect, Ref<UiRect> target);

}  // namespace Additions::Extensions::RectTransformExtensions

namespace Game::Scripts::Extensions {

namespace EventTriggerExtensions {
// Such as &FingerRelay::pressed.
using EventType = Event<const FingerEvent&> FingerRelay::*;

inline void AddEventTriggerListener(Ref<FingerRelay> trigger, EventType type,
                                    const Callback<const FingerEvent&>& callback) {
  (*trigger.*type).Add(callback);
}
inline void RemoveListener(Ref<FingerRelay> trigger, EventType type, const Callback<const FingerEvent&>& callback) {
  (*trigger.*type).Remove(callback);
}
}  // namespace EventTriggerExtensions

// A peek at what lies further on: there and back within `duration`.
namespace ScrollRectExtensions {
Tween ShowContentNormalized(Ref<ScrollView> scroll, Vec2 position, float duration, Ease ease);
Tween ShowContentAnchored(Ref<ScrollView> scroll, Vec2 position, float duration, Ease ease);
}  // namespace ScrollRectExtensions

}  // namespace Game::Scripts::Extensions

namespace Game::Scripts::Utils {

namespace PointerUtils {
bool IsPointerOverUIObject();  // also where the pointer stayed after its lift
}
bool IsPointerOverUI();  // any finger that is down

}  // namespace Game::Scripts::Utils
