// A scene's music, which lasts as long as this component.
#pragma once

#include "media/audio/playing_sound.h"

class BackgroundSound : public Component {
 public:
  AUTHORED(BackgroundSound, Component, OnAwake, audioClip, _volume);
  BINDABLE(StopMusic);

  void PlayMusic();
  void PlayMusic(std::string_view name);
  void StopMusic() { _currentSound.Stop(); }

  bool OnAwake = true;  // start as soon as it is created
  Asset<Sound> audioClip;

 private:
  void OnCreated() override;
  void OnDestroyed() override { StopMusic(); }

  float _volume = 1;
  PlayingSound _currentSound;
};
