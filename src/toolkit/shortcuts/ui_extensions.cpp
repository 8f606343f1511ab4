/*
 * Measures and adjusts interface rectangles, plays scroll peeks and tells whether a finger is over
 * the interface. The visibility tests in the header rest on the corner counts made here, where 4
 * means fully in view and anything above 0 partly. Nothing is kept between calls.
 */
#include "toolkit/shortcuts/ui_extensions.h"

#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace Extensions::RendererExtensions {
namespace {

template <class Test>
int CountCorners(Ref<UiRect> rect, Test test) {
  // The corners are taken in the rect's own space and moved to the world one by one, so `test`
  // gets world positions.
  const auto [low, high] = rect->Area();
  const Vec2 corners[] = {low, {low.x, high.y}, high, {high.x, low.y}};
  return static_cast<int>(
      std::ranges::count_if(corners, [&](Vec2 corner) { return test(rect->GetNode()->ToWorld(corner)); }));
}

}  // namespace

int CountCornersVisibleFromCamera(Ref<UiRect> rect, Ref<Camera> camera) {
  return CountCorners(rect, [&](Vec3 corner) {
    const Vec2 point = camera->WorldToScreen(corner);
    // The low edges count and the high ones do not: on a screen 1920 wide, x = 0 is in view and x
    // = 1920 is not.
    return point.x >= 0 && point.y >= 0 && glm::all(glm::lessThan(point, Vec2(Screen::Size())));
  });
}

int CountCornersVisibleFromRect(Ref<UiRect> rect, Ref<UiRect> shape) {
  const Rect area = shape->WorldArea();
  return CountCorners(rect, [&](Vec2 corner) {
    return glm::all(glm::greaterThan(corner, area.min)) && glm::all(glm::lessThan(corner, area.max));
  });
}

}  // namespace Extensions::RendererExtensions

namespace Additions::Extensions::RectTransformExtensions {
namespace {

// The offsets are read and written back as a whole, so the other three sides keep their values.
// `axis` is 0 for x and 1 for y.
void SetOffset(Ref<UiRect> rect, Vec2 Rect::* corner, int axis, float value) {
  Rect offsets = rect->Offsets();
  (offsets.*corner)[axis] = value;
  rect->SetOffsets(offsets);
}

}  // namespace

void SetLeft(Ref<UiRect> rect, float left) { SetOffset(rect, &Rect::min, 0, left); }
// Offsets of `max` grow outwards, so an inward distance is negated: a right of 20 is stored as
// -20.
void SetRight(Ref<UiRect> rect, float right) { SetOffset(rect, &Rect::max, 0, -right); }
void SetTop(Ref<UiRect> rect, float top) { SetOffset(rect, &Rect::max, 1, -top); }
void SetBottom(Ref<UiRect> rect, float bottom) { SetOffset(rect, &Rect::min, 1, bottom); }

void FitInRect(Ref<UiRect> rect, Ref<UiRect> target) {
  // The tighter axis decides: with 200 to spare across and 150 upwards, both sides grow by 150. If
  // the rect is too large on an axis, the number is negative and it shrinks.
  const Vec2 room = target->Size() - rect->Size();
  rect->SetSize(rect->OwnSize() + std::min(room.x, room.y));
}

}  // namespace Additions::Extensions::RectTransformExtensions

namespace Game::Scripts::Extensions::ScrollRectExtensions {

// Two loops of half the time each: a duration of 2 takes one second there and one back.
Tween ShowContentNormalized(Ref<ScrollView> scroll, Vec2 position, float duration, Ease ease) {
  return Tween::To<Vec2>(
             scroll, [scroll] { return scroll->Fraction(); }, [scroll](Vec2 next) { scroll->SetFraction(next); },
             position, duration / 2)
      .Loops(2, Loop::BackAndForth)
      .Ease(ease);
}

Tween ShowContentAnchored(Ref<ScrollView> scroll, Vec2 position, float duration, Ease ease) {
  return scroll->content->SlideTo(position, duration / 2).Loops(2, Loop::BackAndForth).Ease(ease);
}

}  // namespace Game::Scripts::Extensions::ScrollRectExtensions

bool Game::Scripts::Utils::PointerUtils::IsPointerOverUIObject() { return Picking::OverUi(Input::Pointer()); }

// One finger over the interface is enough, and with no touches the answer is false.
bool Game::Scripts::Utils::IsPointerOverUI() {
  return std::ranges::any_of(Input::Touches(Input::Reader::Interface),
                             [](const Touch& touch) { return Picking::OverUi(touch.position); });
}
