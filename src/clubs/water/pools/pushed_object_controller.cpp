/*
 * Finds the place where a refused doll lands: the authored point nearest to her. PushOut moves her
 * there through GetNearestColliderPoint.
 */
#include "clubs/water/pools/pushed_object_controller.h"

namespace Location::WaterClub {

REGISTER(APushedObjectController);
REGISTER(AerobicPoolController);
REGISTER(WaterPoolController);
REGISTER(ObstacleController);
REGISTER(ObstacleTaker);

Vec3 APushedObjectController::GetNearestColliderPoint(Ref<Node> position) const {
  if (posesExtremePosition.empty()) return {};
  const auto distance = [&](const Ref<Node>& point) { return glm::distance(point->Position(), position->Position()); };
  return std::ranges::min(posesExtremePosition, {}, distance)->Position();
}

void APushedObjectController::PushOut(Ref<Node> pushedObject) const {
  // With no authored points the result is a zero vector, so she would be moved to the world's
  // origin.
  if (pushedObject) pushedObject->SetPosition(GetNearestColliderPoint(pushedObject));
}

}  // namespace Location::WaterClub
