/*
 * Passes the music from one item to the next and rests the club's tune meanwhile. A clicked item
 * starts first and then raises an event shared by all, on which the others that play stop. The
 * controller counts the soundOn and soundOff of the items it found.
 */
#include "hub/location/sound/playable_sound.h"

namespace Location {

REGISTER(PlayableSound);
REGISTER(PlayableSoundsController);
REGISTER(SpeakersSound);

// It takes the music before the others give it up, so that the club's own tune never comes in between.
void PlayableSound::OnClick() {
  if (IsPlayed()) return;
  SetPlayedState(true, true);
  PostOnSuccededClickEvent();
}

void PlayableSound::OnSucceededClick(Ref<PlayableSound> clicked) {
  const bool chosen = clicked.Get() == this;
  if (chosen != IsPlayed()) SetPlayedState(chosen, chosen);
}

void PlayableSoundsController::CollectAllPlayables() {
  _playables = World::FindAll<IPlayableSoundActivity>();
  for (const auto& playable : _playables) {
    playable->soundOn.Add(this, &PlayableSoundsController::OnPlayPlayable);
    playable->soundOff.Add(this, &PlayableSoundsController::OnStopPlayable);
  }
}

void PlayableSoundsController::OnPlayPlayable() {
  // When B takes over from A, the count goes 1, 2, 1, so the tune is not touched.
  if (_playCount++ == 0) _playSoundComponent->Stop();
}

void PlayableSoundsController::OnStopPlayable() {
  _playCount = std::max(0, _playCount - 1);
  if (_playCount == 0) _playSoundComponent->Play();
}

void SwitchedPlayableSound::SetPlayed(bool play, bool isThisPlayed) {
  isPlayed = play;
  if (play) {
    if (!std::exchange(isSoundOn, true)) soundOn();
    return;
  }
  if (!isThisPlayed) GiveWay();
  // GiveWay may itself end in Release; the exchange keeps soundOff from being raised twice, which
  // would upset the controller's count.
  if (std::exchange(isSoundOn, false)) soundOff();
}

void SwitchedPlayableSound::Release() {
  isPlayed = false;
  if (std::exchange(isSoundOn, false)) soundOff();
}

void SpeakersSound::SetPlayed(bool play, bool isThisPlayed) {
  const bool changed = std::exchange(_isPlayed, play) != play;
  if (!play && !isThisPlayed) Get<StationaryActivity>()->BreakAction(nullptr);
  if (changed) play ? soundOn() : soundOff();
}

}  // namespace Location
