// The sub wall: a wall of speakers that plays a groove in three parts, and a mixing desk whose three sliders set how
// loud each part is. The parts play in the mixer's groups "SubWall" (the whole wall), "SubWall/Bass" and
// "SubWall/Kick", which keep their volumes for the whole run.
#pragma once

#include "engine/audio/sound_source.h"
#include "hub/items/game_places.h"
#include "hub/items/movable_activity.h"
#include "hub/location/sound/playable_sound.h"
#include "media/audio/playing_sound.h"

namespace Location::DanceClub {

class SubWallController;
class AudioMixerController;

class SubWallActivity : public StationaryActivity {
 public:
  AUTHORED(SubWallActivity, StationaryActivity, audioMixerController, playableSound, subWallController, animatorsList);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void StartPlay();
  void StopPlay();
  void OnAnimators(bool on);

 private:
  Ref<AudioMixerController> audioMixerController;
  Ref<PlayableSound> playableSound;
  Ref<SubWallController> subWallController;
  std::vector<Ref<Component>> animatorsList;  // enabled only while it plays
};

class SubWallController : public Component, public SwitchedPlayableSound {
 public:
  AUTHORED(SubWallController, Component, activityComponent);

 private:
  void GiveWay() override;

  Ref<SubWallActivity> activityComponent;
};

class AudioMixerController : public Component {
 public:
  AUTHORED(AudioMixerController, Component, sourcesList, bassIndicator, kickIndicator, mainIndicator);

  static constexpr std::string_view MAIN_VOLUME = "MainVolume", BASS_VOLUME = "BassVolume", KICK_VOLUME = "KickVolume";
  // The mixer's group behind each of those names.
  static std::string_view GroupOf(std::string_view parameter);

  void ChangeMain(float value);
  void ChangeBass(float value);
  void ChangeKick(float value);
  void StartPlay();
  void StopPlay();
  bool IsPlaying() const { return !_playing.empty(); }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  static void Set(std::string_view parameter, float value);
  static float Read(std::string_view parameter);

  std::vector<Ref<SoundSource>> sourcesList;  // each with its sound and group
  std::vector<Asset<Sound>> _clips;           // which they forget whenever they stop
  Ref<FillIndicator> bassIndicator, kickIndicator, mainIndicator;
  std::vector<PlayingSound> _playing;
};

// The knob of one slider. It runs along its groove under the finger, and never lands anywhere.
class EqualizerHandleActivity : public MovableActivity {
 public:
  AUTHORED(EqualizerHandleActivity, MovableActivity, indicator, maxX, minX, speed);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void OnDrag() override;
  void OnDragEnd() override;

 private:
  void OnCreated() override;
  void PlayStartDragSound() override {}
  void PlayEndDragSound() override {}
  void MoveTo(float x);
  Vec2 Finger() const;

  Ref<FillIndicator> indicator;
  float maxX = 1, minX = 0, speed = 1;
  Vec2 first, second;
};

}  // namespace Location::DanceClub
