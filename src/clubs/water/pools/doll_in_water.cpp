/*
 * Changes a doll's look in the water and, as she drifts down the long pool, her layer, sorting
 * order and animation. Each waypoint she reaches is turned into a point of the whole channel and
 * looked up in a table of stretches. The drift itself comes from ALongPoolObject, whose hooks are
 * filled in here.
 */
#include "clubs/water/pools/doll_in_water.h"

#include "hub/location/personage/personage.h"

namespace Location::WaterClub {
namespace {

constexpr int kUpright = 1, kDucking = 2;  // among a board's animations

// Points of the channel, both ends included.
struct Stretch {
  int from, to;
  // An empty field leaves that setting as an earlier stretch made it.
  std::optional<int> animation;
  std::optional<SortingLayer> layer;
  std::optional<int> order;
};

constexpr SortingLayer kBehind = SortingLayer::Default, kInFront = SortingLayer::OverDefault;
// Stretches overlap, and a later row wins, so the order of rows matters. At point 60 two rows
// apply: the first asks for order 1, the second changes it to 0. Between 91 and 104 there is no
// row, and what was set by 90 lasts.
constexpr Stretch kStretches[] = {
    {4, 19, kDucking},
    {7, 19, {}, kBehind, 0},
    {20, 39, kUpright, kInFront, 0},
    {40, 51, kDucking, kBehind, 0},
    {52, 67, {}, kInFront, 1},
    {58, 67, kUpright, {}, 0},
    {68, 90, kDucking},
    {74, 90, {}, kBehind, 0},
    {105, 166, kUpright, kInFront, 0},
    {150, 164, {}, kBehind, 0},
    {167, 182, kDucking, kBehind, 0},
    {183, 185, {}, kInFront, 1},
    {186, 199, kUpright},
};
// Order 1, set at points 183 to 185, holds through 189; from here she has her own again.
constexpr int kOwnOrderFrom = 190;

// The node is activated before its particles are played.
void Show(const Ref<Particles>& particles, bool shown) {
  particles->GetNode()->ActivateIf(shown);
  if (shown) particles->Play();
}

}  // namespace

REGISTER(PersonageOnWaterController);
REGISTER(PersonageLongPoolActionController);

void PersonageOnWaterController::OnWaterState() {
  skeletonOpacity->Init();
  Show(waterRingsParticle, true);
}

void PersonageOnWaterController::OutOfWaterState() {
  skeletonOpacity->Show();
  Show(waterRingsParticle, false);
}

void PersonageOnWaterController::OnAerobicState() {
  OnWaterState();
  Show(waterFoamParticle, true);
  waterMask->Activate();
}

void PersonageOnWaterController::OutOfAerobicState() {
  OutOfWaterState();
  Show(waterFoamParticle, false);
  waterMask->Deactivate();
}

// She may have no float, in which case ChangeAnimation does nothing.
void PersonageLongPoolActionController::OnInitialization() {
  targetActivity = Get<PersonageTaker>()->TryToFindActivity();
}

// Waypoints count from where she joined: with startIndex 50, waypoint 10 is point 60 of the
// channel.
void PersonageLongPoolActionController::OnWayPointChange(int point) {
  const int reached = point + startIndex;
  const Ref<PersonageActivity> doll = Get<PersonageActivity>();
  for (const Stretch& stretch : kStretches) {
    if (reached < stretch.from || reached > stretch.to) continue;
    if (stretch.animation) ChangeAnimation(*stretch.animation);
    if (stretch.layer) doll->ChangeLayer(*stretch.layer);
    if (stretch.order) doll->ChangeSortingOrder(*stretch.order);
  }
  if (reached >= kOwnOrderFrom) doll->BackSortingOrder();
}

// Back at the start, she must not keep the layer and order from the channel's end.
void PersonageLongPoolActionController::OnMoveRestarted() {
  Get<PersonageActivity>()->BackLayer();
  Get<PersonageActivity>()->BackSortingOrder();
}

// In a lifebuoy she keeps her pose, and just her layer and order change.
void PersonageLongPoolActionController::ChangeAnimation(int index) {
  if (!targetActivity || targetActivity->activityType == ActivityType::LIFE_BUOY) return;
  const Ref<PersonageController> doll = Get<PersonageController>();
  doll->AnimationController()->PropsOneAnimation(targetActivity->activityType, index, true, doll->currentPosition);
}

}  // namespace Location::WaterClub
