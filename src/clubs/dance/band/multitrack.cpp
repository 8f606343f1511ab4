/*
 * Runs a band whose tracks loop together and are made audible one by one as dolls take up
 * instruments. A taker or a held guitar reports to its MultitrackItem, whose events reach
 * MultitrackController. The first instrument starts the tracks and a timer, and the last one to
 * leave stops both. When the timer runs out, playingFinished has MultitrackTakersHolder let the
 * players go after a moment of joy; playingStopped has it free them at once.
 */
#include "clubs/dance/band/multitrack.h"

#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"
#include "gameflow/currencies/resource.h"
#include "gameflow/currencies/resource_view_interactive.h"
#include "hub/location/personage/personage.h"
#include "media/audio/audio_controller_base.h"
#include "media/audio/location_sounds.h"

namespace Location::DanceClub {

REGISTER(MultitrackItem);
REGISTER(MultitrackController);
REGISTER(MultitrackPlayableController);
REGISTER(MultitrackTakersHolder);
REGISTER(InstrumentTaker);
REGISTER(Drums1Taker);
REGISTER(Drums2Taker);
REGISTER(PianoTaker);
REGISTER(GuitarActiviy);
REGISTER(TrubaActivity);

namespace {

// How long a doll rejoices before she is let go.
constexpr float kJoySeconds = 2;
constexpr int kWaysToRejoice = 3;
constexpr int kWinSound = 1;

// An empty reference counts as no doll.
bool IsDoll(const Ref<Activity>& item) { return item && item->activityType == ActivityType::PERSONAGE; }

}  // namespace

// --- The band

void MultitrackController::CheckAuthoring() {
  // OnCreated reads each track's source without a test of its own, so both source and sound are
  // required here.
  if (playingDuration <= 0) throw std::runtime_error("the band needs the length of its piece");
  for (const MultitrackItemData& track : itemsData) {
    if (!track.audioSource || !track.audioSource->sound) throw std::runtime_error("a track needs a sound source");
  }
}

void MultitrackController::OnCreated() {
  // Counts the items, not the tracks; Finish compares the number of instruments in play with it.
  maxInstrumentsCount = static_cast<int>(itemsList.size());
  for (MultitrackItemData& track : itemsData) {
    // Until an item of its type is switched on or off, a track keeps the volume authored on its
    // source.
    track.volume = track.audioSource->volume;
    track.clip = track.audioSource->sound;
  }
}

void MultitrackController::OnEnabled() {
  for (const Ref<MultitrackItem>& item : itemsList) {
    item->itemOn.Add(this, &MultitrackController::OnItemOn);
    item->itemOff.Add(this, &MultitrackController::OnItemOff);
  }
}

void MultitrackController::OnDisabled() {
  for (const Ref<MultitrackItem>& item : itemsList) {
    // An item may already be gone when the band is disabled.
    if (!item) continue;
    item->itemOn.Remove(this);
    item->itemOff.Remove(this);
  }
}

void MultitrackController::OnItemOn(MultitrackType type) {
  // Comes before the start below, since StartPlay reads the volume and isPlayed that this sets.
  PlayInstrument(type, playVolume);
  // Only the step from 0 to 1 starts the piece. A second or third instrument just becomes audible,
  // and the timer keeps running.
  if (++instrumentsCounter != 1) return;
  playingRoutine.Stop();
  StartPlay();
  RestartRoutine(playingRoutine, Timer());
  playableSound->OnClick();
}

void MultitrackController::OnItemOff(MultitrackType type) {
  // Held at zero, so that a surplus report cannot make the next first instrument count as less
  // than one.
  instrumentsCounter = std::max(0, instrumentsCounter - 1);
  PlayInstrument(type, stopVolume);
  if (instrumentsCounter != 0) return;
  // With the timer stopped, a piece that everyone has left neither finishes nor pays.
  playingRoutine.Stop();
  StopPlay();
  multitrackPlayableController->Release();
}

void MultitrackController::PlayInstrument(MultitrackType type, float volume) {
  // Searched from the back, so the last entry wins when several share a type. A type without a
  // track is ignored.
  const auto track = std::ranges::find(itemsData | std::views::reverse, type, &MultitrackItemData::type);
  if (track == itemsData.rend()) return;
  track->volume = volume;
  // An exact comparison works because the callers pass playVolume or stopVolume themselves, not a
  // computed value.
  track->isPlayed = volume == playVolume;
  if (!track->isPlayed) track->playing.Volume(volume);
  // A track that comes in is given the camera's distance at once, not a frame late at full strength.
  else
    track->playing.Volume(checkCameraDistance ? CheckVolume() : volume);
}

void MultitrackController::StartPlay() {
  // The flag guards only the sounds: a repeated call starts nothing twice but still raises
  // playingStarted. Every track is started, also those that nobody plays yet, so that an
  // instrument joining later is already at the right place in the piece.
  if (!std::exchange(played, true)) {
    // Started in one frame, they start on one sample.
    for (MultitrackItemData& track : itemsData) {
      const Ref<SoundSource>& source = track.audioSource;
      const float volume = track.isPlayed && checkCameraDistance ? CheckVolume() : track.volume;
      track.playing =
          AudioControllerBase::Play(track.clip).Loop(true).Volume(volume).MixerGroup(source->group).Start(source);
    }
  }
  playingStarted();
}

void MultitrackController::StopPlay() {
  // As in StartPlay, a repeated call leaves the sounds alone but still raises playingStopped. Each
  // handle is emptied as it is stopped.
  if (std::exchange(played, false)) {
    for (MultitrackItemData& track : itemsData) std::exchange(track.playing, {}).Stop();
  }
  playingStopped();
}

Routine MultitrackController::Timer() {
  // Counted from the first instrument, whoever joins later. The tracks loop, so they play on after
  // this until the last player has left.
  co_await Seconds(playingDuration);
  Finish();
}

void MultitrackController::Finish() {
  // The reward needs every instrument in play at this moment: with five items and four playing
  // there is none. The piece counts as finished either way.
  if (instrumentsCounter == maxInstrumentsCount) {
    if (finalParticle) finalParticle->Play();
    ResourceSystem::GetResource(ResourceType::Diamonds)->Add(kReward);
    ResourceViewInteractive::Accrue(kReward, ResourceType::Diamonds, GetNode()->Position());
    LocationSounds::PlayActionSound(ActionsTypes::WIN, kWinSound);
  }
  playingFinished();
}

float MultitrackController::CheckVolume() const {
  const float distance = glm::distance(GetNode()->Position(), Camera::Main()->GetNode()->Position());
  if (distance < minDist) return playVolume;
  if (distance > maxDist) return stopVolume;
  // Falls evenly between the two distances. With minDist 5, maxDist 15 and playVolume 1, a camera
  // at 10 gives 1 - 5 / 10 * 1 = 0.5.
  return playVolume - (distance - minDist) / (maxDist - minDist) * playVolume;
}

void MultitrackController::ChangeVolume(float volume) {
  for (MultitrackItemData& track : itemsData) {
    // Tracks that nobody plays are passed over, or a near camera would make them heard.
    if (track.isPlayed) track.playing.Volume(volume);
  }
}

void MultitrackController::OnFrame() {
  if (checkCameraDistance && played) ChangeVolume(CheckVolume());
}

// Count and timer are not touched here; OnItemOff settles both when the last instrument is
// reported off.
void MultitrackPlayableController::GiveWay() { multitrackController->StopPlay(); }

// --- Letting the band go

void MultitrackTakersHolder::OnEnabled() {
  // The events belong to the class and not to one band, so a holder hears whichever controller
  // raises them.
  Listen(MultitrackController::playingFinished, [this] {
    FreeAllTakersWin();
    FreeAllActivitiesWin();
  });
  Listen(MultitrackController::playingStopped, [this] {
    FreeAllTakersLoose();
    FreeAllActivitiesLoose();
  });
}

void MultitrackTakersHolder::FreeAllTakersWin() {
  for (const Ref<ActivityTaker>& place : takersList) {
    if (const Ref<Activity> doll = place->TryToFindActivity(ActivityType::PERSONAGE)) {
      // Each doll gets a routine of her own, so that they rejoice together and not in turn.
      StartRoutine(FreeTakerWin(doll, place));
    }
  }
}

void MultitrackTakersHolder::FreeAllActivitiesWin() {
  for (const Ref<MovableActivity>& instrument : activitiesList) {
    if (instrument->currentTaker) {
      // The present taker is passed along, so that the routine can tell after its wait whether the
      // instrument has moved.
      StartRoutine(FreeActivityWin(instrument, instrument->currentTaker));
    }
  }
}

// Whoever is still where the piece found her is let go; what was moved meanwhile is left where it is now.
Routine MultitrackTakersHolder::FreeTakerWin(Ref<Activity> doll, Ref<ActivityTaker> place) {
  if (const auto dancer = doll->Get<PersonageController>()) {
    dancer->AnimationController()->PropsOneAnimation(ActionsTypes::HAPPY, Random::Int(0, kWaysToRejoice), true,
                                                     dancer->currentPosition);
    co_await Seconds(kJoySeconds);
    // Asked again after the wait, since she may have been moved to another place or picked up by
    // then.
    if (dancer->CurrentTaker() == place && !dancer->IsOnDraging()) dancer->LeaveTaker();
  } else if (place->TryToFindActivity(ActivityType::PERSONAGE) == doll) {
    // A doll without a PersonageController has no joy to show and is released without a wait.
    place->BreakOff(doll);
  }
}

Routine MultitrackTakersHolder::FreeActivityWin(Ref<MovableActivity> instrument, Ref<ActivityTaker> place) {
  // The instrument's taker may itself be a doll who holds it. She rejoices first; from any other
  // place the instrument is released at once.
  const auto player = place->Get<PersonageController>();
  if (player) {
    player->AnimationController()->PropsOneAnimation(ActionsTypes::HAPPY, Random::Int(0, kWaysToRejoice), true,
                                                     player->currentPosition);
    co_await Seconds(kJoySeconds);
  }
  if (instrument->currentTaker == place && !instrument->isOnDraging) place->BreakOff(instrument);
}

// No joy and no waiting here: everyone leaves within the call.
void MultitrackTakersHolder::FreeAllTakersLoose() {
  for (const Ref<ActivityTaker>& place : takersList) {
    const Ref<Activity> doll = place->TryToFindActivity(ActivityType::PERSONAGE);
    if (!doll) continue;
    if (const auto dancer = doll->Get<PersonageController>()) {
      dancer->LeaveTaker();
    } else {
      place->BreakOff(doll);
    }
  }
}

void MultitrackTakersHolder::FreeAllActivitiesLoose() {
  for (const Ref<MovableActivity>& instrument : activitiesList) {
    if (instrument->currentTaker) instrument->currentTaker->BreakOff(instrument);
  }
}

// --- The instruments

void InstrumentTaker::Action(Ref<Activity> target) {
  ActivityTaker::Action(target);
  // Only dolls play. BreakAction makes the same test, so that each OnItemOn is matched by one
  // OnItemOff and the band's count stays true.
  if (!IsDoll(target)) return;
  ShowInstrument(false);
  multitrackItem->OnItemOn();
}

void InstrumentTaker::BreakAction(Ref<Activity> target) {
  ActivityTaker::BreakAction(target);
  if (!IsDoll(target)) return;
  ShowInstrument(true);
  multitrackItem->OnItemOff();
}

void InstrumentTaker::ShowInstrument(bool show) { body->ActivateIf(show); }

void Drums2Taker::ShowInstrument(bool show) {
  InstrumentTaker::ShowInstrument(show);
  // The sticks are separate from the body, so they have to be hidden and shown along with it.
  sticks->ActivateIf(show);
}

void GuitarActiviy::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  isStandedOnTaker = true;
  // Set down on any other kind of taker, the guitar stays visible and silent.
  if (taker->takerType != TakerType::PERSONAGE) return;
  ShowImages(GetNode(), false);
  _inHands = true;
  multitrackItem->OnItemOn();
}

void GuitarActiviy::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  isStandedOnTaker = false;
  ShowImages(GetNode(), true);
  // Reports only what Action reported: a guitar that leaves a plain place, or is broken off twice,
  // does not lower the band's count.
  if (std::exchange(_inHands, false)) multitrackItem->OnItemOff();
}

}  // namespace Location::DanceClub
