/*
 * Takes items onto a wall where they are dropped and pulls any that stick out back to the edge of
 * the box. SetActivity accepts the item first and corrects it last, so the correction has the
 * final word on its position. The hook for one picture has no box and shares only the sound.
 */
#include "clubs/draw/boxed_holders.h"

#include "media/audio/location_sounds.h"

namespace Location::DrawClub {

REGISTER(BoxedHolderTaker);
REGISTER(WallHolderTaker);
REGISTER(WallCustomFrameHolderTaker);

namespace {

void PlayPutOnSound() { LocationSounds::PlayActionSound(ActionsTypes::POSTER_PUT_ON, 0, false, false); }

}  // namespace

void BoxedHolderTaker::SetActivity(Ref<Activity> item) {
  SetActivityPosition(item->activityType);
  Accept(item);
  KeepInsideBox(item->GetNode());
}

// Each side compares the item's place in the world with the anchor's, and moves it onto that side of the box.
void BoxedHolderTaker::KeepInsideBox(Ref<Node> item) const {
  const Vec3 anchor = activityPosition->Position();
  const auto correct = [&](int axis, float limit, bool below) {
    // With the anchor at x = 10 and MINx = -3 the edge is 7: an item at 6.5 gets local x = -3, and
    // one at 7 stays. The world position is read afresh for each side, as an earlier correction
    // may have moved the item.
    const float at = item->Position()[axis], edge = anchor[axis] + (below ? -1.f : 1.f) * std::abs(limit);
    if (below ? at >= edge : at <= edge) return;
    Vec3 local = item->LocalPosition();
    local[axis] = limit;
    // Depth is flattened only for an item that is corrected; one already inside keeps its own.
    local.z = 0;
    item->SetLocalPosition(local);
  };
  correct(0, MINx, true);
  correct(0, MAXx, false);
  correct(1, MINy, true);
  correct(1, MAXy, false);
}

void WallHolderTaker::Action(Ref<Activity> item) {
  ActivityTaker::Action(item);
  PlayPutOnSound();
}

Vec3 WallHolderTaker::RandomPointInBounds() const { return {Random::Float(MINx, MAXx), Random::Float(MINy, MAXy), 0}; }

Vec3 WallHolderTaker::RandomPointInWorldBounds() const { return GetNode()->ToWorld(RandomPointInBounds()); }

void WallCustomFrameHolderTaker::Action(Ref<Activity> item) {
  ActivityTaker::Action(item);
  PlayPutOnSound();
}

}  // namespace Location::DrawClub
