/*
 * Copies a target's movement into a shadow's scale, a shadow's position or the points of a line,
 * checking once per frame.
 */
#include "toolkit/components/followers.h"

#include "toolkit/shortcuts/enumerable_extensions.h"

namespace Game::Scripts::Common {

REGISTER(Shadow);
REGISTER(ShadowMovable);

void Shadow::OnFrame() {
  GetNode()->SetLocalScale(
      WithZ(Lerp(MinSize, MaxSize, Unlerp(TrackingTargetMaxY, TrackingTargetMinY, Target->LocalPosition().y))));
}

void ShadowMovable::OnFrame() {
  GetNode()->SetPosition(Vec3(Target->Position().x, GroundPositionY, Target->Position().z) + Offset);
}

}  // namespace Game::Scripts::Common

REGISTER(TrailRendererLocal);

void TrailRendererLocal::OnFirstFrame() {
  objToFollow = GetNode()->Parent();
  myLine = Get<Line>();
  myLine->world_space = false;
  myLine->points.clear();
  // Needs both references set, and seeds `lastPosition` for the distance test.
  AddPoint();
}

void TrailRendererLocal::OnFrame() {
  if (glm::distance(objToFollow->LocalPosition(), lastPosition) > distIncrement) AddPoint();
}

void TrailRendererLocal::AddPoint() {
  lastPosition = myLine->points.emplace_back(objToFollow->LocalPosition());
  // The oldest points drop out first.
  if (limitTrailLength) myLine->points = EnumerableExtensions::TakeLast(myLine->points, maxPositions);
}
