/*
 * Plays pads and counts how many are sounding. A pad's Action starts its AudioMixButton, whose
 * static buttonOn and buttonOff events reach the centre, which keeps one counter per kind. When
 * the sum rises to 1 the centre reports through playableSound, and at 0 it releases the playable
 * controller. GiveWay runs the other way and breaks off each listed pad.
 */
#include "clubs/dance/devices/mix_centre.h"

#include "media/audio/audio_controller_base.h"

namespace Location::DanceClub {

REGISTER(AudioMixButton);
REGISTER(SubWallButtonActivity);
REGISTER(AudioMixCenterController);
REGISTER(AudioMixCenterPlayableController);

// --- A pad's sound

void AudioMixButton::OnCreated() {
  _clip = _audioSource->sound;
  _loop = _audioSource->loop;
}

void AudioMixButton::Play() {
  _playing.Stop();
  _playing = AudioControllerBase::Play(_clip)
                 .Loop(_loop)
                 .Volume(_audioSource->volume)
                 .MixerGroup(_audioSource->group)
                 .Start(_audioSource);
  buttonOn(_buttonMixType);
}

void AudioMixButton::Stop() {
  Silence();
  buttonOff(_buttonMixType);
}

// --- A pad

void SubWallButtonActivity::OnCreated() {
  StationaryActivity::OnCreated();
  lit->Deactivate();
}

void SubWallButtonActivity::Action(Ref<ActivityTaker>) {
  if (!canPlay) return;
  // The partner goes first. If it was the only pad playing, the sum falls from 1 to 0 and Play
  // then brings it back to 1, so the centre is released and claimed afresh.
  if (buttonPair && buttonPair->isActive) buttonPair->BreakAction(nullptr);
  canPlay = false;
  isActive = true;
  audioMixButton->Play();
  lit->Activate();
  if (needAutostop) DelayStop(audioMixButton->Length());
}

void SubWallButtonActivity::BreakAction(Ref<ActivityTaker>) {
  isActive = false;
  audioMixButton->Stop();
  Rest();
}

void SubWallButtonActivity::Stop() {
  audioMixButton->Silence();
  Rest();
}

void SubWallButtonActivity::Rest() {
  lit->Deactivate();
  canPlay = true;
  // Without this, a timer left from a pad broken off early could cut short its next play.
  delayStop.Stop();
}

void SubWallButtonActivity::DelayStop(float seconds) { RestartRoutine(delayStop, StopAfter(seconds)); }

Routine SubWallButtonActivity::StopAfter(float seconds) {
  co_await RealSeconds(seconds);
  if (isActive) BreakAction(nullptr);
}

// --- The mix centre

void AudioMixCenterController::OnEnabled() {
  Listen(AudioMixButton::buttonOn, &AudioMixCenterController::OnButtonOn);
  Listen(AudioMixButton::buttonOff, &AudioMixCenterController::OnButtonOff);
}

void AudioMixCenterController::OnButtonOn(ButtonMixType kind) {
  ++_buttonMixPlayableCounters[kind];
  // Only the first part claims the sound: with one KICK playing, a MELODY makes the sum 2 and
  // OnClick is not called again.
  if (IsSomePartPlayed() == 1) playableSound->OnClick();
}

void AudioMixCenterController::OnButtonOff(ButtonMixType kind) {
  int& counter = _buttonMixPlayableCounters[kind];
  if (counter > 0) --counter;
  if (IsSomePartPlayed() == 0) audioMixCenterPlayableController->Release();
}

int AudioMixCenterController::IsSomePartPlayed() const {
  int sum = 0;
  for (const auto& [kind, counter] : _buttonMixPlayableCounters) sum += std::max(counter, 0);
  return sum;
}

void AudioMixCenterController::StopPlay() {
  // Zeroed before the pads are broken off, as each BreakAction still raises buttonOff; the floor
  // at 0 in OnButtonOff absorbs those.
  for (auto& [kind, counter] : _buttonMixPlayableCounters) counter = 0;
  for (const Ref<SubWallButtonActivity>& pad : buttonsList) pad->BreakAction(nullptr);
}

void AudioMixCenterPlayableController::GiveWay() { audioMixCenterController->StopPlay(); }

}  // namespace Location::DanceClub
