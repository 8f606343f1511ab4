// The band: one piece of music in six tracks, one for each instrument. A doll at a drum kit or the piano, or holding a
// guitar or the trumpet, makes her track heard. The first to play starts every track at once, the others at a whisper
// so that they keep in step, and the piece then runs for its length: if all six play at its end, the band is paid.
#pragma once

#include "engine/audio/sound_source.h"
#include "hub/items/activity_taker.h"
#include "hub/items/movable_activity.h"
#include "hub/location/sound/playable_sound.h"
#include "media/audio/playing_sound.h"

namespace engine {
class Particles;
}

namespace Location::DanceClub {

NAMED_ENUM(MultitrackType, DRUMS1, DRUMS2, GUITAR1, GUITAR2, TRUMPET, PIANO);

struct IMultitrackItem {
  virtual ~IMultitrackItem() = default;
  virtual MultitrackType Type() const = 0;

  Event<MultitrackType> itemOn, itemOff;
};

// Tells the band that its instrument has started or stopped playing.
class MultitrackItem : public Component, public IMultitrackItem {
 public:
  AUTHORED(MultitrackItem, Component, type);

  MultitrackType Type() const override { return type; }
  void OnItemOn() { itemOn(type); }
  void OnItemOff() { itemOff(type); }

  MultitrackType type = MultitrackType::DRUMS1;
};

// One track of the piece.
struct MultitrackItemData {
  RECORD(type, audioSource);

  MultitrackType Type() const { return type; }
  Ref<SoundSource> AudioSource() const { return audioSource; }
  bool IsPlayed() const { return isPlayed; }
  void IsPlayed(bool played) { isPlayed = played; }

  MultitrackType type = MultitrackType::DRUMS1;
  Ref<SoundSource> audioSource;  // its sound, group and first volume
  bool isPlayed = false;         // heard, not just running
  float volume = 0;
  Asset<Sound> clip;  // the source forgets it whenever it stops
  PlayingSound playing;
};

class MultitrackPlayableController;

class MultitrackController : public Component {
 public:
  AUTHORED(MultitrackController, Component, playableSound, multitrackPlayableController, itemsData, itemsList,
           finalParticle, checkCameraDistance, playingDuration, minDist, maxDist);

  static constexpr float stopVolume = 0.0001f, playVolume = 1;
  static constexpr int kReward = 5;

  void OnItemOn(MultitrackType type);
  void OnItemOff(MultitrackType type);
  void PlayInstrument(MultitrackType type, float volume);
  void StartPlay();
  void StopPlay();
  void Finish();
  // Of the camera's distance in space, which counts its depth.
  float CheckVolume() const;
  void ChangeVolume(float volume);

  bool IsRunning() const { return played; }
  int InstrumentsPlaying() const { return instrumentsCounter; }
  const std::vector<MultitrackItemData>& Tracks() const { return itemsData; }
  void CheckAuthoring() override;

  static inline Event<> playingStarted, playingStopped, playingFinished;

  float minDist = 3, maxDist = 30;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  Routine Timer();

  Ref<PlayableSound> playableSound;
  Ref<MultitrackPlayableController> multitrackPlayableController;
  std::vector<MultitrackItemData> itemsData;
  std::vector<Ref<MultitrackItem>> itemsList;
  Ref<Particles> finalParticle;
  bool checkCameraDistance = true;
  float playingDuration = 0;

  RoutineHandle playingRoutine;
  bool played = false;
  int maxInstrumentsCount = 0;
  int instrumentsCounter = 0;
};

// The band's part in the rule that one music device plays at a time.
class MultitrackPlayableController : public Component, public SwitchedPlayableSound {
 public:
  AUTHORED(MultitrackPlayableController, Component, multitrackController);

 private:
  void GiveWay() override;

  Ref<MultitrackController> multitrackController;
};

// Lets the dolls and instruments of the band go at the end of the piece, after a little joy, or at once when the
// music is stopped.
class MultitrackTakersHolder : public Subscriber {
 public:
  AUTHORED(MultitrackTakersHolder, Subscriber, takersList, activitiesList);

 private:
  void OnEnabled() override;
  void FreeAllTakersWin();
  void FreeAllActivitiesWin();
  void FreeAllTakersLoose();
  void FreeAllActivitiesLoose();
  Routine FreeTakerWin(Ref<Activity> doll, Ref<ActivityTaker> place);
  Routine FreeActivityWin(Ref<MovableActivity> instrument, Ref<ActivityTaker> place);

  std::vector<Ref<ActivityTaker>> takersList;
  std::vector<Ref<MovableActivity>> activitiesList;
};

// The drum kits and the piano: a doll sits down at one in place of its picture, since she plays it as her props.
class InstrumentTaker : public ActivityTaker {
 public:
  AUTHORED(InstrumentTaker, ActivityTaker, multitrackItem, body);

  void Action(Ref<Activity> target) override;
  void BreakAction(Ref<Activity> target) override;

 protected:
  virtual void ShowInstrument(bool show);

  Ref<MultitrackItem> multitrackItem;
  Ref<Node> body;
};

class Drums1Taker : public InstrumentTaker {
 public:
  AUTHORED(Drums1Taker, InstrumentTaker);
};

class Drums2Taker : public InstrumentTaker {
 public:
  AUTHORED(Drums2Taker, InstrumentTaker, sticks);

 private:
  void ShowInstrument(bool show) override;

  Ref<Node> sticks;
};

class PianoTaker : public InstrumentTaker {
 public:
  AUTHORED(PianoTaker, InstrumentTaker);
};

// A guitar or the trumpet: in a doll's hands it hides, as she plays it as her props.
class GuitarActiviy : public MovableActivity {
 public:
  AUTHORED(GuitarActiviy, MovableActivity, multitrackItem);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  Ref<MultitrackItem> multitrackItem;
  bool _inHands = false;
};

class TrubaActivity : public GuitarActiviy {
 public:
  AUTHORED(TrubaActivity, GuitarActiviy);
};

}  // namespace Location::DanceClub
