#include "hub/dolls/spawning/dolls_creation_position_holder.h"

namespace Location {

REGISTER(DollsCreationPositionHolder);

constexpr float kScatter = 0.5f;

void DollsCreationPositionHolder::OnCreated() {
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
  if (!positionsHolder) return;
  for (const Ref<Node>& point : positionsHolder->Children()) positionsList.emplace_back(point->Position());
}

Vec3 DollsCreationPositionHolder::GetFreePosition() {
  return _used < positionsList.size() ? WithZ(positionsList[_used++]) : RandomPointInBounds();
}

Vec3 DollsCreationPositionHolder::GetNearPosition(Vec2 target) const {
  const auto distance = [target](Vec2 point) { return glm::distance(point, target); };
  const Vec2 nearest = IsHasPositions() ? std::ranges::min(positionsList, {}, distance) : Vec2();
  return WithZ(RandomPointIn({nearest - kScatter, nearest + kScatter}));
}

}  // namespace Location
