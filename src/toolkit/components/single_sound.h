// Sound components that a scene hands a clip name and a group, for games to play by a word: `_tap->Play()`.
#pragma once

#include "engine/prelude.h"
#include "media/audio/audio_controller.h"

namespace ConeGame {

// Plays in its group at its volume, and stops what it last started when it is disabled.
class Sound : public Component {
 public:
  AUTHORED(Sound, Component, _volumeOverride, _group);
  BINDABLE(Play);

  PlayingSound Play() { return _sound = PlaySound(); }
  virtual PlayingSound PlaySound() = 0;
  // The one it started last, which may have ended.
  const PlayingSound& Last() const { return _sound; }

 protected:
  void OnDisabled() override;
  // A name in the group at the volume, as the sounds of this kind play one: as music it takes over the music group
  // and loops; as a voice it takes over the voice group. Silence for an empty name.
  PlayingSound PlayNamed(std::string_view name) const;

  float _volumeOverride = 1;
  StreamGroup _group = StreamGroup::FX;
  PlayingSound _sound;
};

// One clip by name.
class SingleSound : public Sound {
 public:
  AUTHORED(SingleSound, Sound, _clipName);

  PlayingSound PlaySound() override { return PlayNamed(_clipName); }
  // A clip of the caller's, once. In the voice and music groups it plays its own clip instead.
  void PlaySound(const Asset<engine::Sound>& audioClip);

  SoundName _clipName;
};

}  // namespace ConeGame
