/*
 * Slides the doors by scaling them and tweens the cabin to a stop; closing the doors before a move
 * is left to the caller.
 */
#include "clubs/water/hills/elevator_controller.h"

#include "engine/animation/tween/tween.h"
#include "media/audio/location_sounds.h"

namespace Location::WaterClub {
namespace {

constexpr float kDoorSeconds = 0.5f;

void PlayDoorSound(ActionsTypes action) {
  constexpr int kLiftDoor = 5;
  LocationSounds::PlayActionSound(action, kLiftDoor, /*loop=*/false, /*allowDublicate=*/false, /*volume=*/0.5f);
}

}  // namespace

REGISTER(ElevatorController);

void ElevatorController::OpenDoor() {
  SlideDoors(kOpenWidth);
  PlayDoorSound(ActionsTypes::DOOR_OPEN);
}

// Doors are scaled in width: 1 closes the opening and kOpenWidth, 0.1, leaves a narrow strip.
void ElevatorController::CloseDoor() {
  SlideDoors(1);
  PlayDoorSound(ActionsTypes::DOOR_CLOSE);
}

void ElevatorController::SlideDoors(float width) {
  for (const Ref<Node>& door : {leftDoor, rightDoor}) Tween::ScaleX(door, width, kDoorSeconds);
}

// The delay equals the door slide, so a one-second trip ends 1.5 seconds after the call. The sound
// does not wait.
void ElevatorController::MoveTo(float height, float seconds) {
  Tween::MoveLocalY(lift, height, seconds).Delay(kDoorSeconds);
  LocationSounds::PlayTakerSound(TakerType::ELEVATOR);
}

}  // namespace Location::WaterClub
