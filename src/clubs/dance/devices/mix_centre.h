// The mix centre: pads that each start a loop of their own, to be layered. A pad may have a partner that it silences,
// and a short one stops by itself at the end of its clip, by the real clock, so even while the game is paused.
#pragma once

#include "engine/audio/sound_source.h"
#include "hub/items/activity.h"
#include "hub/location/sound/playable_sound.h"
#include "media/audio/playing_sound.h"

namespace Location::DanceClub {

NAMED_ENUM(ButtonMixType, KICK, MIXED, MELODY);

class AudioMixCenterPlayableController;

class AudioMixButton : public Component {
 public:
  AUTHORED(AudioMixButton, Component, _buttonMixType, _audioSource);

  void Play();
  void Stop();
  // Stops the sound without a word to the mix centre.
  void Silence() { std::exchange(_playing, {}).Stop(); }
  Ref<SoundSource> AudioSource() const { return _audioSource; }
  float Length() const { return _clip->Length(); }
  ButtonMixType Kind() const { return _buttonMixType; }
  bool IsPlaying() const { return _playing.IsPlaying(); }

  static inline Event<ButtonMixType> buttonOn, buttonOff;

 private:
  void OnCreated() override;

  ButtonMixType _buttonMixType = ButtonMixType::KICK;
  Ref<SoundSource> _audioSource;
  Asset<Sound> _clip;  // the source forgets it whenever it stops
  bool _loop = true;
  PlayingSound _playing;
};

// A pad.
class SubWallButtonActivity : public StationaryActivity {
 public:
  AUTHORED(SubWallButtonActivity, StationaryActivity, audioMixButton, lit, buttonPair, needAutostop);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  // Silences it without a word to the mix centre, and leaves it marked as it was.
  void Stop();
  void DelayStop(float seconds);

 private:
  void OnCreated() override;
  Routine StopAfter(float seconds);
  void Rest();

  Ref<AudioMixButton> audioMixButton;
  Ref<Node> lit;                          // its glow, shown while it plays
  Ref<SubWallButtonActivity> buttonPair;  // cannot play at the same time
  bool needAutostop = false;
  bool canPlay = true;
  RoutineHandle delayStop;
};

class AudioMixCenterController : public Subscriber {
 public:
  AUTHORED(AudioMixCenterController, Subscriber, audioMixCenterPlayableController, playableSound, buttonsList);

  void OnButtonOn(ButtonMixType kind);
  void OnButtonOff(ButtonMixType kind);
  int IsSomePartPlayed() const;
  void StopPlay();

 private:
  void OnEnabled() override;

  Ref<AudioMixCenterPlayableController> audioMixCenterPlayableController;
  Ref<PlayableSound> playableSound;
  std::vector<Ref<SubWallButtonActivity>> buttonsList;
  std::map<ButtonMixType, int> _buttonMixPlayableCounters{
      {ButtonMixType::KICK, 0}, {ButtonMixType::MIXED, 0}, {ButtonMixType::MELODY, 0}};
};

class AudioMixCenterPlayableController : public Component, public SwitchedPlayableSound {
 public:
  AUTHORED(AudioMixCenterPlayableController, Component, audioMixCenterController);

 private:
  void GiveWay() override;

  Ref<AudioMixCenterController> audioMixCenterController;
};

}  // namespace Location::DanceClub
