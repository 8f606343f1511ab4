/*
 * Links a timed tank, an engine, a nozzle and a gauge through callbacks. A tap on the car starts
 * the engine and a drain, and the end of the drain switches the engine off; the nozzle in the tank
 * starts a fill, and the end of the fill breaks the hold on both sides. `isTankFull` is what they
 * share: it changes only when a routine runs to its end, so a fill and a drain never overlap. The
 * gauge keeps its own clock, set from the tank's fill time.
 */
#include "clubs/draw/garage/taxi.h"

#include "engine/animation/clips/clip_player.h"
#include "engine/render/particles/particles.h"
#include "engine/render/sprite.h"
#include "media/audio/location_sounds.h"

namespace Location::DrawClub {

REGISTER(TaxiTankerController);
REGISTER(TaxiCarController);
REGISTER(TaxiCarActivity);
REGISTER(TaxiTankTaker);
REGISTER(PatrolPistolControler);
REGISTER(PatrolIndicator);
REGISTER(PatrolPistolActivity);

void TaxiTankerController::StartFillUp(Callback<> callback) {
  // A refused call drops its callback without running it.
  if (fillsUp || isTankFull) return;
  fillUp = StartRoutine(FillUp(std::move(callback)));
}

Routine TaxiTankerController::FillUp(Callback<> callback) {
  fillsUp = true;
  co_await Seconds(time);
  // The state settles before the callback, so whatever it runs already sees a full tank and no
  // fill under way.
  isTankFull = true;
  fillsUp = false;
  callback();
}

void TaxiTankerController::StopFillUp() {
  // A stopped routine never reaches its own reset, and with the flag left set every later
  // StartFillUp would return at once. Progress is not kept: the next fill waits the whole time
  // again.
  fillsUp = false;
  fillUp.Stop();
}

void TaxiTankerController::StartFillDown(Callback<> callback) {
  if (fillsDown || !isTankFull) return;
  fillDown = StartRoutine(FillDown(std::move(callback)));
}

Routine TaxiTankerController::FillDown(Callback<> callback) {
  fillsDown = true;
  // With the default time of 3 this waits 9 seconds, and `isTankFull` holds true until the end, so
  // the car stays usable and the opening stays shut throughout.
  co_await Seconds(time * 3);
  fillsDown = false;
  isTankFull = false;
  callback();
}

void TaxiTankerController::StopFillDown() {
  fillsDown = false;
  fillDown.Stop();
}

void TaxiCarController::CarOn() {
  animator->Trigger("Work");
  smoke->Play();
  light1->Activate();
  light2->Activate();
  LocationSounds::PlayActivitySound(ActivityType::TAXI_CAR, 0);
  delayStartSound.Kill();
  delayStartSound = Tween::After(this, kEngineDelay, [this] {
    _engine.Start(SoundLocationData::GetActivitySound(ActivityType::TAXI_CAR, 1), distanceSoundVolumeController);
  });
}

void TaxiCarController::CarOff() {
  animator->Trigger("Stop");
  smoke->Stop();
  light1->Deactivate();
  light2->Deactivate();
  // Without this, a car switched off within the 0.2 second delay would start its engine loop after
  // it had stopped.
  delayStartSound.Kill();
  _engine.Stop();
}

// The tank runs dry whatever taps come meanwhile, and the engine stops again then.
void TaxiCarActivity::Action(Ref<ActivityTaker> taker) {
  StationaryActivity::Action(taker);
  carController->CarOn();
  // A second start during a drain is refused, so the first drain's end still counts. Tapped on at
  // 0, off at 4 and on again at 6, with the default time, the car stops at 9.
  tankerController->StartFillDown(Callback<>(carController, [car = carController] { car->CarOff(); }));
}

void TaxiCarActivity::BreakAction(Ref<ActivityTaker> taker) {
  StationaryActivity::BreakAction(taker);
  carController->CarOff();
}

// Once full, the tank lets the nozzle go.
void TaxiTankTaker::Action(Ref<Activity> target) {
  ActivityTaker::Action(target);
  tankerController->StartFillUp(Callback<>(this, [this, target] {
    target->BreakAction(this);
    BreakAction(target);
  }));
  _filling.Start(SoundLocationData::GetTakerSound(TakerType::TAXI_TANK, 0), distanceSoundVolumeController);
}

// A nozzle taken out early leaves the tank empty.
void TaxiTankTaker::BreakAction(Ref<Activity> target) {
  ActivityTaker::BreakAction(target);
  tankerController->StopFillUp();
  _filling.Stop();
}

void PatrolPistolControler::Rotate(bool toRight) { pistol->SetLocalAngles(toRight ? Vec3() : Vec3(0, 180, 0)); }

void PatrolIndicator::FillUp() {
  particleEffect->Play();
  ResetIndicator();
}

// The needle swings back the long way, as a gauge does.
void PatrolIndicator::ResetIndicator() {
  // The countdown has to stop first, or its next step would recolour a segment after the reset.
  fill.Stop();
  Tween::KillAll(arrow);
  Tween::RotateLocal(arrow, kFullAngle, kBackSeconds).LongWay();
  for (const auto& segment : {SpriteRendererItem1, SpriteRendererItem2, SpriteRendererItem3}) {
    segment->color = fullColor;
  }
}

void PatrolIndicator::FillDown(float time) {
  particleEffect->Stop();
  RestartRoutine(fill, FillDownIndicator(time));
}

Routine PatrolIndicator::FillDownIndicator(float time) {
  const float step = time * 0.25f;
  Tween::KillAll(arrow);
  Tween::RotateLocal(arrow, kEmptyAngle, time).LongWay();
  const Ref<Sprite> segments[] = {SpriteRendererItem1, SpriteRendererItem2, SpriteRendererItem3};
  // Four steps serve three segments, each turning middle one step before it turns empty. For a
  // time of 3, the first turns middle at 0.75 and empty at 1.5, as the second turns middle; the
  // last empties at 3. The two checks keep the index in range on the first and last pass.
  for (size_t done = 0; done <= std::size(segments); ++done) {
    co_await Seconds(step);
    if (done > 0) segments[done - 1]->color = emptyColor;
    if (done < std::size(segments)) segments[done]->color = middleColor;
  }
}

void PatrolPistolActivity::Initialize() {
  MovableActivity::Initialize();
  // The override fields are read when the delay ends, not here, and replace whatever limits stand
  // by then.
  Tween::After(this, kOwnLimitsDelay,
               [this] { limits = {{overrideMINx, overrideMINy}, {overrideMAXx, overrideMAXy}}; });
}

// Unlike other items it cannot be touched while it is carried, and it turns to point the way it goes.
void PatrolPistolActivity::OnDragStart() {
  if (!IsTouched()) return;
  // OnDragEnd acts only on this mark, so a drag refused above also ends without effect.
  isThisObject = true;
  PostEventStartDrag();
  TryToBreakTaker();
  GetNode()->SetParent(nullptr);
  Tween::KillAll(GetNode());
  UpLayerForDrag();
  EnableCollider(false);
  controler->Rotate(false);
  PlayStartDragSound();
}

void PatrolPistolActivity::OnDragEnd() {
  if (!isThisObject) return;
  controler->Rotate(true);
  MovableActivity::OnDragEnd();
  // Pairs with the switch-off in OnDragStart; without it the nozzle could not be picked up again.
  EnableCollider(true);
}

void PatrolPistolActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  if (taker->takerType != TakerType::TAXI_TANK) return;
  controler->Rotate(false);
  // The gauge gets the fill time itself, so it empties in step with the tank filling.
  if (const auto tank = taker->Get<TaxiTankerController>()) indicator->FillDown(tank->Time());
}

void PatrolPistolActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  if (!taker || taker->takerType != TakerType::TAXI_TANK) return;
  // The gauge returns to full however the hold ended, by a full tank or by an early pull.
  indicator->FillUp();
  controler->Rotate(true);
}

void PatrolPistolActivity::BackOnStart() {
  MovableActivity::BackOnStart();
  controler->Rotate(true);
  LocationSounds::PlayActionSound(ActionsTypes::PISTOL_PUT_ON);
}

}  // namespace Location::DrawClub
