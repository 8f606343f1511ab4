/*
 * Puts parts on the stand and keeps the record of the child's choice in step with what the slots
 * show. Dropped objects come in through StandDropController and poured syrup through a trigger;
 * both end in StandController, which fills the slots and raises userDataChanged and partStanded.
 * BallShadow marks the free ball slots, and SetTargetBall relies on that mark to tell a new ball
 * from a replaced one.
 */
#include "minigames/water/icecream/stand.h"

#include "engine/animation/tween/tween.h"
#include "minigames/water/icecream/parts.h"

namespace IceCream {
namespace {

// Gives back what the slot showed.
Asset<Picture> Fill(Ref<Sprite> slot, const Part& part) {
  Tween::PunchScale(slot->GetNode(), Vec3(0.15f), 0.3f);
  return std::exchange(slot->picture, part->sprite);
}

}  // namespace

REGISTER(StandController);
REGISTER(BallShadow);
REGISTER(StandDropController);
REGISTER(StandCollisionChecker);

std::span<const Ref<Sprite>> StandController::SlotsOf(AssemblyState state) const {
  const auto entry = std::ranges::find(parts, state, &StandIceCreamPartsData::stateType);
  return entry == parts.end() ? std::span<const Ref<Sprite>>() : entry->partObject;
}

void StandController::SetTargetPart(const Part& partData) {
  for (const Ref<Sprite>& slot : SlotsOf(partData->stateType)) {
    // A slot that already had a picture means a change of mind: the data is updated, but the stage
    // is not reported again.
    if (!Fill(slot, partData)) partStanded(partData->stateType);
    dataUserVariant.SetData(partData);
    userDataChanged(dataUserVariant);
  }
}

void StandController::SetTargetBall(const Part& partData, Vec2 position) {
  const std::span<const Ref<Sprite>> slots = SlotsOf(partData->stateType);
  const auto nearest = std::ranges::min_element(
      slots, {}, [&](const auto& slot) { return glm::distance(Vec2(slot->GetNode()->Position()), position); });
  if (nearest == slots.end()) return;
  // Only a ball that covers the shadow counts: with three slots, two balls and a replacement leave
  // ballsCounter at 2, and covering the last shadow brings it to 3 and ends the stage.
  const bool was_empty = Fill(*nearest, partData) == _shadow;
  dataUserVariant.SetBallsData(partData, nearest - slots.begin());
  userDataChanged(dataUserVariant);
  if (was_empty && ++ballsCounter == slots.size()) partStanded(AssemblyState::BALLS_STATE);
}

void StandController::PlaySoundPart(AssemblyState state) {
  constexpr std::array kByStage{"SFX_waffle_cup_on_tray", "SFX_put_ice_cream_ball", "SFX_syrup_in",
                                "SFX_put_decoration"};
  // FINISH_STATE is 4, one past the last entry, and at() would throw on it.
  if (state != AssemblyState::FINISH_STATE) PlayOnce(kByStage.at(static_cast<size_t>(state)));
}

void BallShadow::OnShadows() {
  for (const Ref<Sprite>& slot : _ballRenders) {
    if (!slot->picture) slot->picture = _shadow;
  }
}

void StandDropController::OnDropAction(Ref<Node> droppedObject) {
  const Ref<IAssemblyPart> part = droppedObject->Get<IAssemblyPart>();
  const Part data = part ? part->GetPartData() : nullptr;
  if (!data) return;
  StandController::PlaySoundPart(data->stateType);
  if (data->stateType != AssemblyState::BALLS_STATE) return standController->SetTargetPart(data);
  standController->SetTargetBall(data, droppedObject->Position());
}

// Syrup needs no drop: touching the stand is enough, and colliders that are not a bottle with data
// are ignored.
void StandCollisionChecker::OnTriggerEnter(Ref<Collider> other) {
  const Ref<BottleAssemblyPart> bottle = other->Get<BottleAssemblyPart>();
  if (!bottle || !bottle->GetPartData()) return;
  standController->SetTargetPart(bottle->GetPartData());
  StandController::PlaySoundPart(AssemblyState::TOPPING_STATE);
}

}  // namespace IceCream
