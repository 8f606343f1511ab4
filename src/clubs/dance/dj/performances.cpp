#include "clubs/dance/dj/performances.h"

#include "hub/location/personage/personage.h"
#include "media/audio/location_sounds.h"

namespace Location::DanceClub {

REGISTER(PerformancePlace);
REGISTER(DJTableGameController);
REGISTER(GameCameraViewController);
REGISTER(GameCameraViewActivity);
REGISTER(InterviewGameController);
REGISTER(DJTableTaker);
REGISTER(InterviewChairTaker);
REGISTER(HeadphonesActivity);
REGISTER(MicrophoneActivity);

namespace {

constexpr int kCameraSound = 5;

}  // namespace

// --- Performing

void PerformancePlace::StartGame() {
  if (const Doll doll = TargetPlayer()) Play(PlayGame(doll));
}

Routine PerformancePlace::PlayGame(Doll doll) {
  // Without the item she waits on the place, with the wish for it in her cloud.
  const Ref<Activity> item = doll->TakerComponent()->TryToFindActivity();
  if (!item || item->activityType != _item) co_return;
  item->EnableCollider(false);  // nobody takes it from her while she performs
  StartShow(doll);
  if (FillWishIndicators(kWishedSeconds, false)) co_return;
  co_await Seconds(kSeconds);
  FinalActions();
}

// She leaves the place as well as the game, so that it shows its own picture again. Her slot is already free by then,
// so the place's hearing of it ends nothing more.
void PerformancePlace::Release(Doll doll) {
  doll->StopFillCompleteIndicator();
  doll->PropsController()->RemoveProps();
  doll->BreakCurrentTaker();
  doll->FreeTaker();
  doll->ResetTaker();
  doll->BreakAllActivitiesWithoutTyped();
  doll->EnableMainCollider(true);
}

void DJTableGameController::StartShow(Doll doll) {
  _scratching.Start(SoundLocationData::GetTakerSound(TakerType::DJ_TABLE_PLACE, 0), distanceSoundVolumeController);
  doll->PropsController()->SetProps(TakerType::DJ_TABLE_PLACE, 0);
  doll->AnimationController()->PropsOneAnimation(TakerType::DJ_TABLE_PLACE, 0, true, doll->currentPosition);
}

// Handed the microphone after she sat down, she speaks seated; brought with it, she stands at the chair.
void InterviewGameController::StartShow(Doll doll) {
  playerPositionHint->Deactivate();
  _filming = true;
  cameraActivity->Action(nullptr);
  doll->AnimationController()->PropsOneAnimation(ActivityType::MICROPHONE, 0, true, doll->currentPosition);
}

void InterviewGameController::EndShow() {
  if (std::exchange(_filming, false)) cameraActivity->BreakAction(nullptr);
}

void GameCameraViewActivity::Action(Ref<ActivityTaker>) {
  isActive = true;
  controller->CameraOn(true);
  LocationSounds::PlayActionSound(ActionsTypes::ITEM_ON, kCameraSound);
}

void GameCameraViewActivity::BreakAction(Ref<ActivityTaker>) {
  isActive = false;
  controller->CameraOn(false);
  LocationSounds::PlayActionSound(ActionsTypes::ITEM_OFF, kCameraSound);
}

// --- The places

void DJTableTaker::SetActivity(Ref<Activity> target) {
  GamePlaceTaker::SetActivity(target);
  if (target->activityType == ActivityType::PERSONAGE) table->Deactivate();
}

void DJTableTaker::BreakAction(Ref<Activity> target) {
  if (target && target->activityType == ActivityType::PERSONAGE) table->Activate();
  GamePlaceTaker::BreakAction(target);
}

void InterviewChairTaker::BreakAction(Ref<Activity> target) {
  ActivityTaker::BreakAction(target);
  if (target && target->activityType == ActivityType::PERSONAGE)
    interviewGameController->ResetTargetPlayer(target->GetNode());
}

// --- What she holds

void HeadphonesActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  if (taker->takerType != TakerType::PERSONAGE) return;
  isStandedOnTaker = true;
  ChangeHitPriority(kInHands);
  ShowImages(GetNode(), false);
}

void HeadphonesActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  if (!taker) return;
  isStandedOnTaker = false;
  BackHitPriority();
  ShowAndEnable(true);
}

void MicrophoneActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  if (taker->takerType != TakerType::PERSONAGE) return;
  isStandedOnTaker = true;
  ShowImages(GetNode(), false);
}

void MicrophoneActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  if (!taker) return;
  isStandedOnTaker = false;
  ShowAndEnable(true);
}

void MicrophoneActivity::PlayStartDragSound() { LocationSounds::PlayActionSound(ActionsTypes::MIC_START_DRAG); }

}  // namespace Location::DanceClub
