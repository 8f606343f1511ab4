/*
 * Ties a toggle button to one mute state, picked by `ToggleType`, and writes the player's changes
 * back to it. SetValues runs at every enabling with `active` lowered, so a change reported while
 * the state is only being shown goes no further than the first line of OnValueChanged.
 */
#include "media/audio/audio_toggle.h"

#include "media/audio/audio_controller.h"
#include "media/audio/vibration.h"

REGISTER(AudioToggle);

void AudioToggle::SetValues() {
  active = false;
  SetToggle(IsMuted());
  active = true;
}

void AudioToggle::OnCreated() {
  const bool cannot_buzz = ToggleType == Toggles::Vibro && !Vibration::IsAllowPlatform(Platform::Kind());
  // Returns before the base OnCreated, so a hidden toggle skips the button's own set-up.
  if (ToggleType == Toggles::MusicDeprecated || cannot_buzz) return GetNode()->Deactivate();
  ToggleButton::OnCreated();
}

void AudioToggle::OnValueChanged(bool muted) {
  if (!active) return;
  if (ToggleType == Toggles::Sounds) AudioControllerBase::Mute(muted, true);
  // The toggle holds "muted" and the buzzer holds "enabled", hence the negation.
  if (ToggleType == Toggles::Vibro) Vibration::SetEnabled(!muted, true);
  if (AudioStreamContainer* group = Group()) group->Mute(muted, false);
}

AudioStreamContainer* AudioToggle::Group() const {
  if (ToggleType == Toggles::FX) return &AudioController::GetGroup(StreamGroup::FX);
  if (ToggleType == Toggles::Music) return &AudioController::GetGroup(StreamGroup::MUSIC);
  return ToggleType == Toggles::Voice ? &AudioController::GetGroup(StreamGroup::VOICE) : nullptr;
}

bool AudioToggle::IsMuted() const {
  if (ToggleType == Toggles::Sounds) return AudioControllerBase::IsMuted();
  if (ToggleType == Toggles::Vibro) return !Vibration::IsEnabled();
  return Group() && Group()->IsMuted();
}
