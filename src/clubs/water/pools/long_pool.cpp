/*
 * Cuts the channel's spline into points and moves drifters along them in an endless round. A
 * drifter first takes its course from the pool through Initialize, then StartMove runs it to the
 * end, where RestartMove puts it back at the first point.
 */
#include "clubs/water/pools/long_pool.h"

#include "media/audio/location_sounds.h"
#include "toolkit/splines/spline.h"

namespace Location::WaterClub {
namespace {

constexpr int kChannelPoints = 200;

}  // namespace

REGISTER(WaterLongPoolController);
REGISTER(WaterLongPoolTaker);
REGISTER(ALongPoolObject);

void WaterLongPoolController::OnCreated() { path = cubicBezierSpline->GetWorldPoints(kChannelPoints); }

// The point after the nearest is taken, so a drifter does not turn back. Nearest 50 gives
// startIndex 51 and 149 points; nearest 199 gives the last point alone.
std::vector<Vec3> WaterLongPoolController::GetTargetPath(Vec3 objectPosition) {
  const auto nearest =
      std::ranges::min_element(path, {}, [&](Vec3 point) { return glm::distance(point, objectPosition); });
  const auto rest = std::min(nearest + 1, path.end() - 1);
  nearestPoint = *nearest;
  startIndex = int(rest - path.begin());
  return {rest, path.end()};
}

void WaterLongPoolTaker::Action(Ref<Activity>) { LocationSounds::PlayTakerSound(TakerType::WATER_POOL); }

// GetTargetPath must come before NearestPoint and StartIndex, which it sets.
void ALongPoolObject::Initialize(WaterLongPoolController& pool) {
  mainPath = pool.GetMainPath();
  targetPath = pool.GetTargetPath(GetNode()->Position());
  nearestPoint = pool.NearestPoint();
  speed = pool.Speed();
  startIndex = pool.StartIndex();
  OnInitialization();
}

void ALongPoolObject::StartMove() {
  if (std::exchange(move, true)) return;
  Tween::Path(GetNode(), targetPath, speed, PathShape::CatmullRom)
      .BySpeed()
      .Ease(Ease::Linear)
      .OnWaypoint(this, &ALongPoolObject::OnWayPointChange)
      .Then(this, [this] {
        RestartMove();
        OnMoveRestarted();
      });
}

// Ends any other tween on this node as well.
void ALongPoolObject::StopMove() {
  Tween::KillAll(GetNode());
  move = false;
}

// StopMove clears the flag, without which StartMove would return at once.
void ALongPoolObject::RestartMove() {
  StopMove();
  startIndex = 1;
  targetPath.assign(mainPath.begin() + startIndex, mainPath.end());
  GetNode()->SetPosition(mainPath.front());
  StartMove();
}

void ALongPoolObject::CorrectPosition() { GetNode()->SetPosition(Vec3(GetNode()->Position().x, nearestPoint.y, 0)); }

}  // namespace Location::WaterClub
