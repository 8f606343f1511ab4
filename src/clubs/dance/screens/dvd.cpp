/*
 * Plays a film on the TV while a disc is in the player. The taker hands over the disc and calls
 * PlayIn, which locks it, triggers the clip and starts a delay. Whether the film is open and
 * whether it is wanted are kept apart, in _ready and _wanted, and playback starts at whichever
 * comes true second. Breaking the player's activity leads to PlayOut, which frees the disc and
 * stops the film.
 */
#include "clubs/dance/screens/dvd.h"

#include "media/audio/location_sounds.h"

namespace Location::DanceClub {

REGISTER(DVDDiscController);
REGISTER(DVDController);
REGISTER(DVDActivity);
REGISTER(DVDTaker);
REGISTER(DVDDiscActivity);

namespace {

constexpr float kFilmVolume = 0.6f;

}  // namespace

void DVDDiscController::EnableCollider(bool enable) { activityComponent->EnableCollider(enable); }

void DVDController::OnFirstFrame() {
  videoPlayer->prepared.Add(this, &DVDController::OnPrepared);
  videoPlayer->failed.Add(this, &DVDController::OnFailed);
  // The off picture goes only when the video reports its start, so it stays up while a film is
  // slow to open.
  videoPlayer->started.Add(this, [this] { tvOffSprite->SetEnabled(false); });
  // It runs again from the start for as long as the disc stays in.
  videoPlayer->ended.Add(this, [this] { PrepareFilm(); });
  videoPlayer->sound.volume = kFilmVolume;
  PrepareFilm();
}

void DVDController::PrepareFilm() {
  _ready = false;
  if (!film) return OnFailed("the player has no film");
  videoPlayer->Prepare(film->file.string());
}

void DVDController::OnPrepared() {
  _ready = true;
  // When the film is opened again after its end, _wanted is still true, so it restarts here
  // without a new PlayIn.
  if (_wanted) videoPlayer->Play();
}

void DVDController::OnFailed(const std::string& why) {
  Log::Warning("The DVD player's film does not open: {}", why);
  _ready = false;
}

void DVDController::PlayIn() {
  // SetTargetDisc must come first: with no disc, or with one already playing, nothing happens.
  if (isPlaying || !targetDVDDisc) return;
  targetDVDDisc->EnableCollider(false);
  isPlaying = true;
  anim->Trigger("PlayIn");
  activityComponent->Action(nullptr);
  DelayPlayVideo(kSecondsToFilm);
}

void DVDController::DelayPlayVideo(float delay) {
  showTVImageRoutine.Kill();
  showTVImageRoutine = Tween::After(this, delay, [this] {
    _wanted = true;
    if (_ready) videoPlayer->Play();
  });
}

void DVDController::PlayOut() {
  if (!isPlaying || !targetDVDDisc) return;
  // The disc is forgotten as it becomes touchable again, so the next PlayIn needs a new
  // SetTargetDisc.
  std::exchange(targetDVDDisc, nullptr)->EnableCollider(true);
  isPlaying = false;
  anim->Trigger("PlayOut");
  StopVideo();
}

void DVDController::StopVideo() {
  // Covers a disc taken out before the delay is over, which would otherwise set _wanted with no
  // disc in.
  showTVImageRoutine.Kill();
  _wanted = false;
  tvOffSprite->SetEnabled(true);
  // Stopping closes the film; open it again for the next disc.
  PrepareFilm();
}

void DVDActivity::BreakAction(Ref<ActivityTaker> taker) {
  StationaryActivity::BreakAction(taker);
  dvdController->PlayOut();
}

void DVDTaker::Action(Ref<Activity> target) {
  if (target->activityType != ActivityType::DVD_DISC) return;
  DVDMachineController->SetTargetDisc(target->Get<DVDDiscController>());
  DVDMachineController->PlayIn();
}

void DVDTaker::BreakAction(Ref<Activity> target) {
  ActivityTaker::BreakAction(target);
  if (target && target->activityType == ActivityType::DVD_DISC) DVDMachineController->PlayIdle();
}

void DVDDiscActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  if (taker->takerType != TakerType::DVD) return;
  LocationSounds::PlayActivitySound(activityType);
  ShowImages(GetNode(), false);
}

void DVDDiscActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  // Only the DVD player hid the images, so only leaving it shows them again. The taker may be null
  // here.
  if (taker && taker->takerType == TakerType::DVD) ShowImages(GetNode(), true);
  isStandedOnTaker = false;
}

}  // namespace Location::DanceClub
