/*
 * Makes an item follow the finger in x while keeping its height, and hides its images while it
 * stands on a taker.
 */
#include "clubs/shared/rail_slide.h"

#include <algorithm>

#include "hub/location/touch_checker.h"

namespace Location {

REGISTER(RailSlideActivity);

void RailSlideActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  ShowImages(GetNode(), false);
  isStandedOnTaker = true;
}

void RailSlideActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  ShowImages(GetNode(), true);
  isStandedOnTaker = false;
}

// The finger moves it along the rail only, however high it goes.
void RailSlideActivity::OnDrag() {
  if (!isThisObject) return;
  const Ref<Node> node = GetNode();
  node->SetPosition(Vec2(TouchChecker::Pointer().x, node->Position().y));
  const Vec3 local = node->LocalPosition();
  // The limits are local, so world x is set first: between -2 and 2, a finger at local 3 leaves it
  // at 2.
  node->SetLocalPosition(Vec3(std::clamp(local.x, minX, maxX), local.y, local.z));
}

}  // namespace Location
