/*
 * Ties lid, turntable and record together through one controller, which holds isOpen and isDiskIn.
 * The lid's activity opens and closes it, the taker can be used only while it is open, and a
 * record laid there passes on its colour and the number of its tune. The taker owns the music
 * handle. GiveWay breaks the records off through the taker, whose BreakAction ends the show and
 * the sound.
 */
#include "clubs/dance/devices/vinyl_machine.h"

#include "engine/animation/tween/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particles.h"
#include "engine/render/sprite.h"
#include "media/audio/location_sounds.h"

namespace Location::DanceClub {

REGISTER(VinilMachineActivity);
REGISTER(VinilMachineTaker);
REGISTER(VinilMachineController);
REGISTER(VinilDiscController);
REGISTER(VinilDiscActivity);

namespace {

constexpr int kLidSound = 3;
constexpr float kLidSeconds = 0.7f, kArmSeconds = 0.2f;

bool IsRecord(ActivityType kind) { return kind == ActivityType::VINIL_DISC || kind == ActivityType::VINIL_DISC_BOX; }

}  // namespace

// --- The lid

void VinilMachineActivity::Action(Ref<ActivityTaker>) {
  isActive = true;
  vinilMachineController->Open();
}

void VinilMachineActivity::BreakAction(Ref<ActivityTaker>) {
  isActive = false;
  vinilMachineController->Close();
}

// --- The turntable

bool VinilMachineTaker::IsCanUsed(Ref<Node>) { return vinilMachineController->IsOpen(); }

void VinilMachineTaker::Action(Ref<Activity> target) {
  ActivityTaker::Action(target);
  const auto record = target->Get<VinilDiscController>();
  // The base class has already handled the item; to play, it must be of a record type and also
  // carry a VinilDiscController.
  if (!IsRecord(target->activityType) || !record) return;
  vinilMachineController->OnDiskSet(record->GetVinilColor());
  LocationSounds::StopSound(std::exchange(_music, {}));
  _music = LocationSounds::PlayTakerSound(TakerType::VINIL_MACHINE, record->IdSound(), true);
  playableSound->OnClick();
}

void VinilMachineTaker::BreakAction(Ref<Activity> target) {
  ActivityTaker::BreakAction(target);
  // The target may be null, and anything that is not a record leaves the machine and its music as
  // they are.
  if (!target || !IsRecord(target->activityType) || !target->Get<VinilDiscController>()) return;
  vinilMachineController->OnDiskRemove();
  LocationSounds::StopSound(std::exchange(_music, {}));
  playableSound->SetPlayedState(false, true);
}

// --- The machine

void VinilMachineController::OnCreated() {
  disc->SetEnabled(false);
  particleNotes->Stop();
}

// The record comes off.
void VinilMachineController::GiveWay() {
  for (const Ref<Activity>& record : takerComponent->Activities()) takerComponent->BreakOff(record);
}

void VinilMachineController::Open() {
  if (isOpen || isDiskIn) return;
  LocationSounds::PlayActionSound(ActionsTypes::OPEN_ITEM, kLidSound);
  isOpen = true;
  // The height scale runs from 1 through 0 to -0.65, so the cover flattens and then appears
  // mirrored at 65% of its height.
  Tween::ScaleY(glassCover, kOpenLid, kLidSeconds);
}

void VinilMachineController::Close() {
  // A record holds the lid up: isOpen stays true until OnDiskRemove has cleared isDiskIn and Close
  // is called again.
  if (!isOpen || isDiskIn) return;
  LocationSounds::PlayActionSound(ActionsTypes::CLOSE_ITEM, kLidSound);
  isOpen = false;
  Tween::ScaleY(glassCover, 1, kLidSeconds);
}

void VinilMachineController::OnDiskSet(Color color) {
  // A second call while a record is in changes nothing, so the disc keeps the first record's
  // colour.
  if (std::exchange(isDiskIn, true)) return;
  disc->color = color;
  disc->SetEnabled(true);
  Tween::RotateLocal(traker, kArmOnRecord, kArmSeconds);
  particleNotes->Play();
}

void VinilMachineController::OnDiskRemove() {
  if (!std::exchange(isDiskIn, false)) return;
  disc->SetEnabled(false);
  Tween::RotateLocal(traker, 0, kArmSeconds);
  particleNotes->Stop();
}

// --- A record

void VinilDiscController::EnableCollider(bool on) { coll->SetEnabled(on); }

void VinilDiscController::EnableSpriteRenderer(bool on) { spriteRenderer->SetEnabled(on); }

void VinilDiscActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  isStandedOnTaker = true;
  if (taker->takerType != TakerType::VINIL_MACHINE) return;
  LocationSounds::PlayActivitySound(ActivityType::VINIL_DISC);
  // On the machine the record's own images give way to the controller's disc sprite, which
  // OnDiskSet tints to match; on other takers they are not hidden here.
  ShowImages(GetNode(), false);
}

void VinilDiscActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  isStandedOnTaker = false;
  ShowImages(GetNode(), true);
}

}  // namespace Location::DanceClub
