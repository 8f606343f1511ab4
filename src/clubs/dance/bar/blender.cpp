/*
 * Moves the blender through its states, kept as flags in BlenderController, which the base, the
 * lid, the jug and the opening drive from their Action and BreakAction. Fruit goes in, closing the
 * lid by the base starts the mixing, and the end of the juice's fade marks it prepared. Pouring
 * then uses the juice up and gives the base back. Open, Close, StartPrepare, StopPrepare and
 * PourOut check the flags first and do nothing out of turn.
 */
#include "clubs/dance/bar/blender.h"

#include "hub/location/sound/distance_sound_volume_controller.h"
#include "media/audio/location_sounds.h"

namespace Location::DanceClub {

REGISTER(BlenderController);
REGISTER(BlenderActivity);
REGISTER(BlenderDownActivity);
REGISTER(BlenderTopActivity);
REGISTER(BlenderTaker);
REGISTER(CoctailTaker);

namespace {

constexpr int kLidSound = 1, kPourSound = 1;
constexpr float kOpenLidAngle = -145, kLidSeconds = 0.2f;
constexpr float kMixingSeconds = 0.5f;
constexpr float kPouringAngle = 70, kTiltSeconds = 0.1f;

}  // namespace

void BlenderController::OnCreated() { juiseSprite->color.a = 0; }

void BlenderController::Open() {
  // Opened while it mixes, the mixing would never end.
  if (isOpen || startPouring || startPrepare) return;
  LocationSounds::PlayActionSound(ActionsTypes::OPEN_ITEM, kLidSound);
  isOpen = true;
  Tween::RotateLocal(cup, kOpenLidAngle, kLidSeconds);
}

void BlenderController::Close() {
  if (!isOpen || startPouring) return;
  LocationSounds::PlayActionSound(ActionsTypes::CLOSE_ITEM, kLidSound);
  isOpen = false;
  Tween::RotateLocal(cup, 0, kLidSeconds);
}

void BlenderController::StartPrepare() {
  // Without fruit the base merely shuts the lid, since isWithFruits stays false until SetFruits
  // has run.
  if (startPrepare || isOpen || startPouring || !isWithFruits) return;
  startPrepare = true;
  if (!prepared) {
    EnableFruitsIn(false);
    // This fade is the clock of the mixing: the juice reaches full opacity after half a second,
    // and only then does JuiceReady run.
    Tween::Fade(juiseSprite, 1, kMixingSeconds).Then(this, [this] { JuiceReady(); });
  }
  anim->Trigger("Play");
}

void BlenderController::JuiceReady() {
  prepared = true;
  StopPrepare();
  // The base takes no touch from here until EndPouring turns its collider on again.
  activityStaticComponent->EnableCollider(false);
}

void BlenderController::StopPrepare() {
  if (!startPrepare || isOpen || startPouring) return;
  startPrepare = false;
  anim->Trigger("Stop");
}

void BlenderController::SetFruits(int id) {
  // An id without a picture still counts as fruit: with three pictures, id 5 shows nothing, yet
  // the jug can mix.
  isWithFruits = true;
  if (id >= 0 && id < std::ssize(fruitsSprite)) fruitsSprite[id]->SetEnabled(true);
}

void BlenderController::EnableFruitsIn(bool enable) {
  for (const Ref<Sprite>& fruit : fruitsSprite) fruit->SetEnabled(enable);
}

float BlenderController::PourOut() {
  if (!prepared || startPrepare || startPouring) return 0;
  startPouring = true;
  // Cleared at the start of the pouring, so the same juice cannot be poured twice: a second call
  // returns 0.
  isWithFruits = prepared = false;
  // Two tweens run side by side. The tilt takes 0.1 seconds and then starts the stream, the fade
  // takes 3 seconds and then ends it, so the juice flows for about 2.9 seconds.
  Tween::RotateLocal(GetNode(), kPouringAngle, kTiltSeconds).Then(this, [this] { StartStream(); });
  Tween::Fade(juiseSprite, 0, kPouringSeconds).Then(this, [this] { EndPouring(); });
  return kPouringSeconds;
}

void BlenderController::StartStream() {
  _stream.Start(SoundLocationData::GeActionSound(ActionsTypes::POURING, kPourSound), distanceSoundVolumeController);
  pourWaterParticle->Play();
}

void BlenderController::EndPouring() {
  _stream.Stop();
  pourWaterParticle->Stop();
  startPouring = false;
  Tween::RotateLocal(GetNode(), 0, kTiltSeconds);
  activityStaticComponent->EnableCollider(true);
}

void BlenderController::StopPouring() {
  // The tweens of PourOut are left alone here. When the fade ends, EndPouring stops the sound,
  // sets the jug upright and turns the base's collider on.
  startPouring = isWithFruits = prepared = false;
  pourWaterParticle->Stop();
}

void BlenderActivity::OnDragStart() {
  if (IsTouched() && !blenderController->IsPrepared()) return;
  MovableActivity::OnDragStart();
}

void BlenderActivity::Action(Ref<ActivityTaker> taker) {
  switch (taker->takerType) {
    case TakerType::FREE_TABLE:
      StayWhereDropped(taker);
      break;
    case TakerType::COCTAIL: {
      MovableActivity::Action(taker);
      const float seconds = blenderController->PourOut();
      // The break is timed by what PourOut returned, 3 seconds, or 0 when there was nothing to
      // pour. The taker is tested again because it may be gone by then.
      pouringOutRoutine = Tween::After(this, seconds, [this, taker] {
        if (taker) taker->BreakOff(this);
      });
      break;
    }
    default:
      break;
  }
}

void BlenderActivity::BreakAction(Ref<ActivityTaker> taker) {
  if (!taker) return;
  if (taker->takerType == TakerType::FREE_TABLE) {
    currentTaker = nullptr;
  } else if (taker->takerType == TakerType::COCTAIL) {
    MovableActivity::BreakAction(taker);
    blenderController->StopPouring();
  }
}

void BlenderDownActivity::Action(Ref<ActivityTaker> taker) {
  StationaryActivity::Action(taker);
  blenderController->Open();
}

void BlenderDownActivity::BreakAction(Ref<ActivityTaker> taker) {
  StationaryActivity::BreakAction(taker);
  // Close has to come first, as StartPrepare refuses while isOpen is set. Close clears that flag
  // at once, without waiting for the lid to finish turning.
  blenderController->Close();
  blenderController->StartPrepare();
}

void BlenderTopActivity::Action(Ref<ActivityTaker> taker) {
  StationaryActivity::Action(taker);
  blenderController->Open();
}

void BlenderTopActivity::BreakAction(Ref<ActivityTaker> taker) {
  StationaryActivity::BreakAction(taker);
  // The lid's own tap only shuts it; mixing is left to the base.
  blenderController->Close();
}

void BlenderTaker::Action(Ref<Activity> target) {
  if (target->activityType != ActivityType::BLENDER_FRUITS) return;
  blenderController->SetFruits(target->id);
  LocationSounds::PlayTakerSound(TakerType::BLENDER);
}

}  // namespace Location::DanceClub
