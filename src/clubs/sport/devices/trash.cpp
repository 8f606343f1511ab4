/*
 * Ties the trash can's lid to its activity, which opens it on action and closes it on break, and
 * plays a sound for what the can takes.
 */
#include "clubs/sport/devices/trash.h"

#include "engine/animation/tween/tween.h"
#include "media/audio/location_sounds.h"

namespace Location::SportClub {

REGISTER(TrashController);
REGISTER(TrashActivity);
REGISTER(TrashTaker);

namespace {

constexpr int kLidSound = 2;
constexpr float kOpenLidHeight = 2.53f, kLidSeconds = 0.2f;

}  // namespace

void TrashController::Open() {
  // The exchange sets the flag and returns the old one, so opening an open can neither sounds nor
  // moves the lid. `IsOpen` is true at once, while the lid is still rising.
  if (std::exchange(isOpen, true)) return;
  LocationSounds::PlayActionSound(ActionsTypes::OPEN_ITEM, kLidSound);
  Tween::MoveLocalY(cup, kOpenLidHeight, kLidSeconds);
}

void TrashController::Close() {
  if (!std::exchange(isOpen, false)) return;
  LocationSounds::PlayActionSound(ActionsTypes::CLOSE_ITEM, kLidSound);
  // Goes back to the height recorded on the first frame.
  Tween::MoveLocalY(cup, startCupPos, kLidSeconds);
}

void TrashActivity::Action(Ref<ActivityTaker> taker) {
  StationaryActivity::Action(taker);
  OnAction();
}

void TrashActivity::BreakAction(Ref<ActivityTaker> taker) {
  StationaryActivity::BreakAction(taker);
  OnBreakAction();
}

void TrashTaker::Action(Ref<Activity>) { LocationSounds::PlayTakerSound(TakerType::TRASH); }

}  // namespace Location::SportClub
