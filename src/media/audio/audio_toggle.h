// A toggle for sound, music, voices or the buzzer. Switched on, it means that the thing is off.
// Sounds and Vibro are stored; the three groups hold for this run only.
#pragma once

#include "framework/ui/click_handlers.h"

class AudioStreamContainer;

class AudioToggle : public ToggleButton {
 public:
  NAMED_MEMBER_ENUM(Toggles, MusicDeprecated, Sounds, Vibro, FX, Music, Voice);
  AUTHORED(AudioToggle, ToggleButton, ToggleType);

  // Shows the present state, without acting on it.
  void SetValues();

 private:
  void OnCreated() override;
  void OnEnabled() override { SetValues(); }
  void OnValueChanged(bool muted) override;
  AudioStreamContainer* Group() const;
  bool IsMuted() const;

  Toggles ToggleType = Toggles::MusicDeprecated;
  bool active = false;
};
