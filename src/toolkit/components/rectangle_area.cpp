/*
 * Polls an area on each physics step and tells observers when they enter or leave, by comparing
 * those found inside with a list kept between steps. It also works out the bottom band of an area.
 */
#include "toolkit/components/rectangle_area.h"

#include "toolkit/shortcuts/physics_extensions.h"

REGISTER(Additions::Utils::RectangleArea);

namespace Additions::Utils::Rectangle {

REGISTER(RectTriggerObserver);
REGISTER(RectangleAreaObserver);
REGISTER(RectangleAreaUI);
REGISTER(RectangleHeightLimitation);

void RectTriggerObserver::OnRectEnter(Ref<RectangleArea> area) {
  // Set before the event, so that its handlers already read the new state from OnRect.
  _onRect = true;
  AreaEntered(area);
}

void RectTriggerObserver::OnRectExit(Ref<RectangleArea> area) {
  _onRect = false;
  AreaLeft(area);
}

void RectangleAreaObserver::OnPhysicsStep() {
  constexpr int kMostNoticed = 3;
  const Ref<RectangleArea> area = Get<RectangleArea>();
  const auto inside =
      Extensions::RectExtensions::CheckAreaForTarget<RectTriggerObserver>(area->Rectangle(), kMostNoticed);
  for (const Ref<RectTriggerObserver>& observer : inside) {
    if (std::ranges::count(_colliderList, observer) == 0) _colliderList.emplace_back(observer)->OnRectEnter(area);
  }
  // Runs backwards, so that erasing an entry doesn't shift those still to be visited.
  for (auto i = std::ssize(_colliderList); i-- > 0;) {
    const Ref<RectTriggerObserver> observer = _colliderList[i];
    if (std::ranges::count(inside, observer) > 0) continue;
    _colliderList.erase(_colliderList.begin() + i);
    if (observer) observer->OnRectExit(area);
  }
}

Rect RectangleHeightLimitation::Rectangle() const {
  Rect band = Rect::Around(GetNode()->LocalPosition(), {rectangleArea->Width, rectangleArea->Height});
  // With an area height of 4 around y 0, a height of 1 gives a band from -2 to -1.
  band.max.y = band.min.y + height;
  return band;
}

}  // namespace Additions::Utils::Rectangle
