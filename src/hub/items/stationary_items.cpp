/*
 * Carries out taps on a club's fixed things as sounds, picture changes and colliders switched on
 * or off. Switches, speakers and the television record their state in isActive, while a door swaps
 * between two nodes, one for each picture. DoorActivity and SpeakerActivity fix the order of steps
 * and leave one virtual step to their subclasses. TVActivity hands its taps to TVController, whose
 * routine runs the slides.
 */
#include "hub/items/stationary_items.h"

#include "engine/animation/clips/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/particles/particles.h"
#include "engine/render/sprite.h"
#include "gameflow/seasons/event_holder.h"
#include "hub/items/shelves.h"
#include "hub/location/sound/playable_sound.h"
#include "media/audio/location_sounds.h"

namespace Location {
namespace {

constexpr float kSpeakerVolume = 0.5f;
constexpr float kSlideSeconds = 2;

}  // namespace

REGISTER(TapableActivity);
REGISTER(DoorActivity);
REGISTER(SimpleDoorActivity);
REGISTER(ShelfDoorActivity);
REGISTER(SpeakerActivity);
REGISTER(StageActivity);
REGISTER(TVController);
REGISTER(TVActivity);
REGISTER(LampSpriteChanger);
REGISTER(LightSounds);

// The exchange lets OnState through only when the switch was off, so a repeated Action raises
// nothing until BreakAction has cleared the flag.
void TapableActivity::Action(Ref<ActivityTaker>) {
  if (!std::exchange(isActive, true)) OnState();
}

void TapableActivity::BreakAction(Ref<ActivityTaker>) {
  if (std::exchange(isActive, false)) OffState();
}

void DoorActivity::Action(Ref<ActivityTaker>) {
  LocationSounds::PlayActionSound(isClosedDoors ? ActionsTypes::DOOR_CLOSE : ActionsTypes::DOOR_OPEN, idSoundType);
  EnableContents(isClosedDoors);
  changeDoor->Activate();
  GetNode()->Deactivate();
}

// Enabling reaches every collider in the list that still exists, disabling only those still under
// the door's parent node.
void SimpleDoorActivity::EnableContents(bool enable) {
  for (const Ref<Collider>& collider : objectsIn) {
    // What has been taken out is no longer behind the door.
    if (collider && (enable || collider->GetNode()->IsWithin(GetNode()->Parent()))) collider->SetEnabled(enable);
  }
}

// The slots are read at each tap; an empty one, or an item without a collider, is skipped.
void ShelfDoorActivity::EnableContents(bool enable) {
  for (const Ref<ItemPosition>& slot : objectsIn) {
    if (const auto collider = slot->Item ? slot->Item->Get<Collider>() : nullptr) collider->SetEnabled(enable);
  }
}

void SpeakerActivity::Action(Ref<ActivityTaker>) {
  isActive = true;
  ShowPlaying(true);
  // Without this, a second Action with no break between would overwrite the handle of a tune still
  // playing, and BreakAction could no longer stop it.
  LocationSounds::StopSound(std::exchange(_tune, {}));
  _tune = LocationSounds::PlayActivitySound(ActivityType::SPEAKERS, idSoundType, true, true, kSpeakerVolume);
  Get<PlayableSound>()->OnClick();
}

void SpeakerActivity::BreakAction(Ref<ActivityTaker>) {
  isActive = false;
  ShowPlaying(false);
  LocationSounds::StopSound(std::exchange(_tune, {}));
  Get<SpeakersSound>()->SetPlayed(false, true);
}

void SpeakerActivity::ShowPlaying(bool playing) {
  for (const Ref<Component>& animator : animators) animator->SetEnabled(playing);
  for (const Ref<Particles>& effect : particles) playing ? effect->Play() : effect->Stop();
}

void StageActivity::ShowPlaying(bool playing) {
  SpeakerActivity::ShowPlaying(playing);
  for (const Ref<ClipPlayer>& speaker : speakers) speaker->Trigger(playing ? "Play" : "Idle");
  rays->ActivateIf(playing);
}

void TVController::CheckAuthoring() {
  // Show() takes the index modulo the number of pictures, so an empty list would divide by zero.
  if (pictures.empty()) throw std::runtime_error("a television needs pictures");
}

void TVController::OnCreated() {
  if (EventHolder::GetEvent() != EventValueType::WinterEvent) return;
  pictures.insert(pictures.end(), winterEventSprites.begin(), winterEventSprites.end());
}

Routine TVController::Show() {
  TVPicture->SetEnabled(true);
  while (true) {
    // The index outlives the routine: with three pictures, switching off during pictures[1] leaves
    // it at 2, and the next TVOn starts with pictures[2].
    TVPicture->picture = pictures[_pictureIndex++ % pictures.size()];
    co_await Seconds(kSlideSeconds);
  }
}

void TVController::TVOff() {
  // The loop in Show() has no end of its own, and would go on advancing the index behind the
  // hidden picture.
  _show.Stop();
  TVPicture->SetEnabled(false);
}

void TVActivity::Action(Ref<ActivityTaker>) {
  isActive = true;
  tvController->TVOn();
  LocationSounds::PlayActivitySound(ActivityType::TV);
}

void TVActivity::BreakAction(Ref<ActivityTaker>) {
  isActive = false;
  tvController->TVOff();
  LocationSounds::PlayActionSound(ActionsTypes::ITEM_OFF);
}

void LampSpriteChanger::On() { image->picture = on; }

void LampSpriteChanger::Off() { image->picture = off; }

void LightSounds::On() { LocationSounds::PlayActionSound(ActionsTypes::ITEM_ON, idSound); }

void LightSounds::Off() { LocationSounds::PlayActionSound(ActionsTypes::ITEM_OFF, idSound); }

}  // namespace Location
