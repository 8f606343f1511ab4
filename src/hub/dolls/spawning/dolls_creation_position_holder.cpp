/*
 * Chooses where dolls are put: on the authored points while they last, then on spread-out floor
 * within the walk area. Load takes the area and the points once, and events from
 * LocationController move its edges afterwards.
 */
#include "hub/dolls/spawning/dolls_creation_position_holder.h"

#include "hub/location/club_dolls.h"
#include "hub/location/personage/personage_controller.h"
#include "hub/location/play_areas.h"

namespace Location {

REGISTER(DollsCreationPositionHolder);

constexpr float kScatter = 0.5f;

void DollsCreationPositionHolder::OnCreated() {
  // A second holder removes itself, so Instance stays with the first.
  if (instance) return DestroyComponent();
  instance = this;
}

void DollsCreationPositionHolder::OnEnabled() {
  Listen(LocationController::xActivityMaxChanged, &DollsCreationPositionHolder::ChangeMaxXposition);
  Listen(LocationController::xActivityMinChanged, &DollsCreationPositionHolder::ChangeMinXposition);
  Listen(LocationController::yPersonageMaxChanged, &DollsCreationPositionHolder::ChangeMaxYposition);
  Listen(LocationController::yPersonageMinChanged, &DollsCreationPositionHolder::ChangeMinYposition);
}

void DollsCreationPositionHolder::Load() {
  _area = positionsLimitter->WalkArea();
  LoadPositions();
}

void DollsCreationPositionHolder::LoadPositions() {
  if (!positionsHolder) return;
  for (const Ref<Node>& point : positionsHolder->Children()) positionsList.emplace_back(point->Position());
}

Vec3 DollsCreationPositionHolder::GetFreePosition() {
  // With three points, calls one to three take them in order and the fourth goes on to the spread
  // below. A point is not given again when its doll leaves.
  if (_used < positionsList.size()) return WithZ(positionsList[_used++]);
  // The authored points count as taken even when nobody stands there, as do the places of the
  // active dolls.
  std::vector<Vec2> taken = positionsList;
  for (const auto& doll : ClubDolls::Active()) taken.emplace_back(doll->GetNode()->Position());
  const std::optional<Vec2> spread = PlayAreas::Now().SpreadPoint(_area, taken);
  return spread ? WithZ(*spread) : RandomPointInBounds();
}

Vec3 DollsCreationPositionHolder::GetNearPosition(Vec2 target) const {
  // A drop at (3, 1) lands between 2.5 and 3.5 by 0.5 and 1.5 before it is moved clear of the
  // games.
  const Vec2 near = target + RandomPointIn({Vec2(-kScatter), Vec2(kScatter)});
  return WithZ(PlayAreas::Now().NearestClear(near, _area));
}

}  // namespace Location
