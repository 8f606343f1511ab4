/*
 * Compares the running event with its own type on creation and, on a match, replaces the screen's
 * picture and the projector's whole list.
 */
#include "clubs/dance/screens/screen_event.h"

namespace Location::DanceClub {

REGISTER(ScreenEventController);

void ScreenEventController::CheckEvent() {
  if (EventHolder::GetEvent() != type) return;
  defaultSprite->picture = sprite;
  projector->SetEventSprite(sprites);
}

}  // namespace Location::DanceClub
