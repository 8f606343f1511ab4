/*
 * Casts a level line from a doll and raises at most one event for each check, for the first hit
 * that qualifies. Separately, it compares the pointer with its position in the frame before and
 * turns the difference into one of three drag events. The two share no state, and neither acts on
 * what it finds: that is left to the listeners.
 */
#include "hub/location/personage/personage_senses.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "hub/location/personage/personage_controller.h"

namespace Location {
namespace {

constexpr float kTalkDistance = 2, kTalkHeight = 0.3f;
constexpr float kSwingPixels = 9, kRestPixels = 3;

}  // namespace

REGISTER(PersonageActivitiesRaycaster);
REGISTER(PersonagePriorityController);
REGISTER(PersonageDragDirectionDetector);

// Kinds of place that the line never reports. Dolls are judged before this list is asked, so it
// does not affect them.
bool PersonageActivitiesRaycaster::IsTakerRaycastException(const ActivityTaker& taker) {
  using enum TakerType;
  static constexpr std::array kNeverAlone{NONE,
                                          FOOTBALL_FIELD,
                                          TENNIS_PLACE,
                                          BOWLING_PLACE,
                                          BASKETBALL_PLACE,
                                          RUGBY_PLACE,
                                          BADMINTON_PLACE,
                                          WATER_BALL_PLACE,
                                          VOLLEY_BALL_PLACE,
                                          DJ_TABLE_PLACE,
                                          INTERVIEW_CHAIR,
                                          PAPER_PENCIL_PLACE,
                                          PAINTING_BRUSH_PLACE,
                                          PAINTING_SPRAY_PLACE};
  return IsListed(kNeverAlone, taker.takerType);
}

void PersonageActivitiesRaycaster::Checking(int direction) {
  // `direction` is 1 or -1 and mirrors both the start and the line. With a start offset of 0.5, a
  // length of 3 and direction -1, the line runs from 0.5 to 3.5 to her left.
  const Vec2 at = GetNode()->Position();
  const auto facing = static_cast<float>(direction);
  const Vec2 start = at + Vec2(_x_ActivitiesRayPosStart * facing, _y_ActivitiesRayPosStart);
  for (const CastHit& hit : Physics::CastLine(start, start + Vec2(_lengthActivitiesRay * facing, 0), _layerMask)) {
    const auto place = hit.node->Get<ActivityTaker>();
    // A doll too is found only if her node carries an ActivityTaker.
    if (!place) continue;
    const Vec2 offset = Vec2(hit.node->Position()) - at;
    const float ahead = offset.x * facing;
    if (const auto other = hit.node->Get<PersonageController>()) {
      // A doll who is too near or too far off her level does not end the search; the next hit is
      // tried.
      const bool in_reach = ahead > kTalkDistance && std::abs(offset.y) < kTalkHeight;
      if (in_reach && other->IsFree() && !other->goOnTakerFromRaycast) return personageRaycasted(other);
    } else if (ahead > 0 && offset.y > 0 && place->IsForAvatarUsed() && !IsTakerRaycastException(*place) &&
               place->IsCanUsed(GetNode()) && place->IsCanBeStanded(GetNode())) {
      return activityRaycasted(place);
    }
  }
}

void PersonageDragDirectionDetector::OnFrame() {
  // Taken on every press, even while no check runs, so that the first swing is not measured from
  // where an earlier touch ended.
  if (Input::PointerPressed()) _secondPressPos = Input::Pointer();
  if (!_startCheck || !Input::PointerHeld()) return;
  const Vec2 currentSwipe = Input::Pointer() - _secondPressPos;
  const float swing = currentSwipe.x;
  // Moved on in each frame, so the limits are pixels per frame, not per drag. From 100 to 88 is
  // -12 and raises toRightDrag, a change of 2 raises stay, and one of 5 raises nothing.
  _secondPressPos = Input::Pointer();
  if (swing <= -kSwingPixels) {
    toRightDrag();
  } else if (swing >= kSwingPixels) {
    toLeftDrag();
  } else if (std::abs(swing) < kRestPixels) {
    stay();
  }
}

}  // namespace Location
