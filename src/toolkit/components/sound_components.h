// Sounds that a scene plays without code of its own.
#pragma once

#include "engine/input/finger_events.h"
#include "engine/prelude.h"
#include "media/audio/audio_controller.h"

namespace Game::Scripts::Components {

NAMED_ENUM(SoundsType, String, AudioClip);

// Plays its sounds one after another whenever it is enabled, and stops them when it is disabled.
class PlaySoundComponent : public Component {
 public:
  AUTHORED(PlaySoundComponent, Component, _soundsType, _sounds, _audioClips, _streamGroup, _volume, _loop, _delays,
           _onComplete);
  BINDABLE(Play, Stop);

  // Dropped when its group is crowded.
  void Play();
  void Stop() { PlayingSound.Stop(); }
  std::vector<SoundName>& Sounds() { return _sounds; }
  std::vector<Asset<Sound>>& AudioClips() { return _audioClips; }

  ::PlayingSound PlayingSound;  // the last one started

 private:
  void OnEnabled() override { Play(); }
  void OnDisabled() override { Stop(); }

  SoundsType _soundsType = SoundsType::String;
  std::vector<SoundName> _sounds;
  std::vector<Asset<Sound>> _audioClips;
  StreamGroup _streamGroup = StreamGroup::FX;
  float _volume = 1;
  bool _loop = false;
  std::vector<float> _delays;
  Event<> _onComplete;
};

// Fades the sound of the PlaySoundComponent on its node.
class FadePlayingSound : public Component {
 public:
  AUTHORED(FadePlayingSound, Component, Target, Duration);
  BINDABLE(Fade);

  void Fade();

  float Target = 0, Duration = 0.2f;
};

class ButtonClickSound : public Component, public ClickListener {
 public:
  AUTHORED(ButtonClickSound, Component);

  void OnClick(const FingerEvent&) override { AudioController::PlaySound("SFX_element_on_panels"); }
};

class BackButtonClickSound : public Component, public ClickListener {
 public:
  AUTHORED(BackButtonClickSound, Component);

  void OnClick(const FingerEvent&) override { AudioController::PlaySound("SFX_back_button_click"); }
};

// Gives each pulse of the PulsingEffect on its node a sound.
class ButtonPulsingSound : public Component {
 public:
  AUTHORED(ButtonPulsingSound, Component);

 private:
  static constexpr std::string_view SOUND_NAME = "SFX_button_movement";

  void OnCreated() override;
};

}  // namespace Game::Scripts::Components
