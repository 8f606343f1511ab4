/*
 * Gives the chair its sound and makes the free table hold items within its bounds and pass them to
 * its sort controller; the other places are only registered.
 */
#include "hub/items/simple_places.h"

#include "hub/location/cabinets.h"
#include "media/audio/location_sounds.h"

namespace Location {

REGISTER(ChairTaker);
REGISTER(MirrorTaker);
REGISTER(StandTaker);
REGISTER(TableTaker);
REGISTER(FreeTableTaker);

void ChairTaker::Action(Ref<Activity> target) {
  if (target->activityType == ActivityType::PERSONAGE) LocationSounds::PlayTakerSound(TakerType::CHAIR);
}

void FreeTableTaker::SetActivity(Ref<Activity> target) {
  SetActivityPosition(target->activityType);
  Accept(target);
  const Ref<Node> item = target->GetNode();
  // With MINx -2 and MAXx 2, an item dropped at x 3 ends at 2.
  item->SetLocalPosition(ClampInto(item->LocalPosition(), {{MINx, MINy}, {MAXx, MAXy}}));
}

void FreeTableTaker::Action(Ref<Activity> target) { sortController->AddTransform(target->GetNode()); }

void FreeTableTaker::BreakAction(Ref<Activity> target) {
  ActivityTaker::BreakAction(target);
  // Undoes the AddTransform of Action.
  if (target) sortController->RemoveTransform(target->GetNode());
}

}  // namespace Location
