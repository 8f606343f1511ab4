/*
 * Puts a dropped item under the holder and then pulls it back within the rim, one axis at a time.
 * Action adds only the sound, with one of its own for stickers.
 */
#include "clubs/draw/items/basket.h"

#include "media/audio/location_sounds.h"

namespace Location::DrawClub {

REGISTER(BacketHolderTaker);

void BacketHolderTaker::SetActivity(Ref<Activity> target) {
  SetActivityPosition(target->activityType);
  Accept(target);
  KeepInside(target->GetNode());
}

void BacketHolderTaker::Action(Ref<Activity> target) {
  if (target->activityType == ActivityType::STICKER) {
    LocationSounds::PlayActionSound(ActionsTypes::POSTER_PUT_ON, 0, false, /*allowDublicate=*/false);
  } else {
    LocationSounds::PlayTakerSound(TakerType::BACKET_HOLDER);
  }
}

// Each side is judged in the world, about the rim's origin, and a correction puts the item on that edge.
void BacketHolderTaker::KeepInside(Ref<Node> item) const {
  const Vec3 origin = activityPosition ? activityPosition->Position() : GetNode()->Position();
  const Vec3 at = item->Position();
  const auto put = [&](int axis, float local) {
    // The position is read afresh on each call, so an item past a corner keeps its x correction
    // when y follows.
    Vec3 moved = item->LocalPosition();
    moved[axis] = local;
    moved.z = 0;
    item->SetLocalPosition(moved);
  };
  // With the origin at 5 and MINx at -2, an item at 2.5 lies beyond 3 and gets local x -2.
  if (at.x < origin.x - std::abs(MINx)) put(0, MINx);
  if (at.x > origin.x + std::abs(MAXx)) put(0, MAXx);
  if (at.y < origin.y - std::abs(MINy)) put(1, MINy);
  if (at.y > origin.y + std::abs(MAXy)) put(1, MAXy);
}

}  // namespace Location::DrawClub
