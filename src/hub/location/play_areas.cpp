/*
 * Collects the floor that games use as rectangles and spots, and answers where a doll may stand
 * clear of them. Now fills both lists from the scene; the queries then only read them.
 * NearestClear moves a given point off what it stands on, while SpreadPoint draws random points
 * and keeps the one with the most room.
 */
#include "hub/location/play_areas.h"

#include "engine/physics/collider.h"
#include "hub/items/personage_taker.h"
#include "hub/location/location_controller.h"

namespace Location {
namespace {

constexpr float kStepOff = 0.05f;  // beyond the edge
constexpr int kStepsOff = 3;       // off one area and then off those that this lands on
constexpr int kSpreadDraws = 24;

}  // namespace

PlayAreas PlayAreas::Now() {
  PlayAreas areas;
  for (const Ref<ActivityTaker>& place : World::FindAll<ActivityTaker>()) {
    if (place.As<PersonageTaker>()) continue;
    for (const Ref<Node>& spot : {place->InActivityPosition(), place->NearActivityPosition()}) {
      if (spot) areas.KeepRound(spot->Position());
    }
    // Only a place that takes dolls keeps the ground under its collider; the others keep just
    // their spots.
    if (!IsListed(place->activitiesTypes, ActivityType::PERSONAGE)) continue;
    if (const Ref<Collider> ground = place->Get<Collider>()) areas.Keep(ground->Bounds());
  }
  for (const Ref<IPlayGround>& ground : World::FindAll<IPlayGround>()) ground->KeepFloor(areas);
  return areas;
}

bool PlayAreas::IsClear(Vec2 point) const {
  // A point exactly kSpotRoom from a spot counts as clear.
  return std::ranges::none_of(_floors, [&](const Rect& floor) { return floor.Contains(point); }) &&
         std::ranges::none_of(_spots, [&](Vec2 spot) { return glm::distance(spot, point) < kSpotRoom; });
}

Vec2 PlayAreas::NearestClear(Vec2 point, const Rect& area) const {
  const Vec2 start = ClampInto(point, area);
  if (IsClear(start)) return start;
  // Steps straight off every area the point is in, to each side; a step may land in the next area, and is taken on.
  std::vector<Vec2> reached{start};
  std::optional<Vec2> nearest;
  // Ends with the first round that finds a clear point, and picks the nearest to `start` within
  // that round. On a floor from x 0 to 4, a point at x 1 can go to -0.05 or 4.05, and -0.05 wins
  // by 1.05 to 3.05.
  for (int round = 0; round < kStepsOff && !nearest; ++round) {
    std::vector<Vec2> next;
    const auto step = [&](Vec2 to) {
      // Bringing a step back into the area can put it on the same floor again; it is then tried
      // further in the next round.
      to = ClampInto(to, area);
      if (!IsClear(to)) return next.push_back(to);
      if (!nearest || glm::distance(to, start) < glm::distance(*nearest, start)) nearest = to;
    };
    for (const Vec2& at : reached) {
      for (const Rect& floor : _floors) {
        if (!floor.Contains(at)) continue;
        step({floor.min.x - kStepOff, at.y});
        step({floor.max.x + kStepOff, at.y});
        step({at.x, floor.min.y - kStepOff});
        step({at.x, floor.max.y + kStepOff});
      }
      for (const Vec2& spot : _spots) {
        const float distance = glm::distance(spot, at);
        if (distance >= kSpotRoom) continue;
        // A point right on the spot has no direction to leave in, and dividing by zero would spoil
        // it, so it goes to the right.
        const Vec2 away = distance > 0 ? (at - spot) / distance : Vec2(1, 0);
        step(spot + away * (kSpotRoom + kStepOff));
        step({spot.x - kSpotRoom - kStepOff, at.y});
        step({spot.x + kSpotRoom + kStepOff, at.y});
      }
    }
    reached = std::move(next);
  }
  return nearest.value_or(start);
}

std::optional<Vec2> PlayAreas::SpreadPoint(const Rect& area, std::span<const Vec2> others) const {
  std::optional<Vec2> best;
  // Starts below any distance, so a clear point right on one of `others` is still better than
  // none. Draws with 2, 5 and 3 to their nearest neighbour give the one with 5; with no others,
  // the first clear draw stays.
  float roomiest = -1;
  for (int draw = 0; draw < kSpreadDraws; ++draw) {
    const Vec2 point = RandomPointIn(area);
    if (!IsClear(point)) continue;
    float room = std::numeric_limits<float>::max();
    for (const Vec2& other : others) room = std::min(room, glm::distance(point, other));
    if (room > roomiest) roomiest = room, best = point;
  }
  return best;
}

}  // namespace Location
