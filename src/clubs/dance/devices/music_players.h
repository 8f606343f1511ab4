// The club's other music: the music machine and the dance floor's speakers, a tap away, and the duo guitar, which plays
// in a doll's hands.
#pragma once

#include "hub/items/movable_activity.h"
#include "hub/location/sound/playable_sound.h"
#include "media/audio/audio_handler.h"

namespace engine {
class ClipPlayer;
class Particles;
}  // namespace engine

namespace Location::DanceClub {

class SpotlightAnimation;

// Its node also carries its SpeakersSound and PlayableSound.
class MusicMachineActivity : public StationaryActivity {
 public:
  AUTHORED(MusicMachineActivity, StationaryActivity, speakersSound, playableSound, anim, particle);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  Ref<SpeakersSound> speakersSound;
  Ref<PlayableSound> playableSound;
  Ref<ClipPlayer> anim;
  Ref<Particles> particle;
  AudioHandler _music;
};

// One of the dance floor's speakers; its lamp sweeps colours while it plays. Its node also carries its SpeakersSound
// and PlayableSound.
class DanceBattleSpeakersSoundActivity : public StationaryActivity {
 public:
  AUTHORED(DanceBattleSpeakersSoundActivity, StationaryActivity, speakersSound, playableSound, lightAnimations);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  Ref<SpeakersSound> speakersSound;
  Ref<PlayableSound> playableSound;
  std::vector<Ref<SpotlightAnimation>> lightAnimations;
  AudioHandler _music;
};

class DUVOGuitarSound;

class DUVOGuitarActiviy : public MovableActivity {
 public:
  AUTHORED(DUVOGuitarActiviy, MovableActivity, speakersSound, playableSound);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  Ref<DUVOGuitarSound> speakersSound;
  Ref<PlayableSound> playableSound;
  AudioHandler _music;
};

class DUVOGuitarSound : public Component, public SwitchedPlayableSound {
 public:
  AUTHORED(DUVOGuitarSound, Component, activityComponent);

 private:
  void GiveWay() override;

  Ref<DUVOGuitarActiviy> activityComponent;
};

}  // namespace Location::DanceClub
