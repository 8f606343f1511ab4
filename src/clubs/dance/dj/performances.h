// Two places where one doll performs for a while: at the DJ table with headphones on, and on the interview chair
// with a microphone, in front of a camera. Each plays 5 seconds, or as long as her wish bar fills when the place was
// her wish; then she is let go.
#pragma once

#include "clubs/shared/game_place.h"
#include "clubs/shared/nearby_loop.h"
#include "hub/items/movable_activity.h"

namespace Location {
class DistanceSoundVolumeController;
}

namespace Location::DanceClub {

// A performance for one doll, who needs the place's item in her hands.
class PerformancePlace : public SoloGamePlace {
 public:
  AUTHORED(PerformancePlace, SoloGamePlace);

  static constexpr float kSeconds = 5, kWishedSeconds = 10;

  void StartGame() override;
  bool IsPlaying() const { return gameStarted; }

 protected:
  explicit PerformancePlace(ActivityType item) : SoloGamePlace({item}), _item(item) {}

  void FinalActions() override { ReloadPlaying(); }
  void Release(Doll doll) override;
  void TidyField() override { EndShow(); }
  virtual void StartShow(Doll doll) = 0;
  virtual void EndShow() = 0;

 private:
  Routine PlayGame(Doll doll);

  ActivityType _item;
};

class DJTableGameController : public PerformancePlace {
 public:
  AUTHORED(DJTableGameController, PerformancePlace, distanceSoundVolumeController);

  DJTableGameController() : PerformancePlace(ActivityType::HEADPHONES) {}

 private:
  void StartShow(Doll doll) override;
  void EndShow() override { _scratching.Stop(); }

  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;
  NearbyLoop _scratching;
};

class GameCameraViewController : public Component {
 public:
  AUTHORED(GameCameraViewController, Component, cameraView);

  void CameraOn(bool on) { cameraView->ActivateIf(on); }

 private:
  Ref<Node> cameraView;  // what the camera sees
};

// The camera in front of the chair. A tap also switches it on and off.
class GameCameraViewActivity : public StationaryActivity {
 public:
  AUTHORED(GameCameraViewActivity, StationaryActivity, controller);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 private:
  Ref<GameCameraViewController> controller;
};

class InterviewGameController : public PerformancePlace {
 public:
  AUTHORED(InterviewGameController, PerformancePlace, cameraActivity);

  InterviewGameController() : PerformancePlace(ActivityType::MICROPHONE) {}

 private:
  void StartShow(Doll doll) override;
  void EndShow() override;

  Ref<GameCameraViewActivity> cameraActivity;
  bool _filming = false;
};

// The table picture makes way for the doll, who plays the console as her props.
class DJTableTaker : public GamePlaceTaker {
 public:
  AUTHORED(DJTableTaker, GamePlaceTaker, table);

  void SetActivity(Ref<Activity> target) override;
  void BreakAction(Ref<Activity> target) override;

 private:
  Ref<Node> table;
};

// A chair: a doll sits on it whether or not she has a microphone yet.
class InterviewChairTaker : public ActivityTaker {
 public:
  AUTHORED(InterviewChairTaker, ActivityTaker, interviewGameController);

  void BreakAction(Ref<Activity> target) override;

 private:
  Ref<InterviewGameController> interviewGameController;
};

// Headphones and the microphone hide in a doll's hands, since she wears them as props.
class HeadphonesActivity : public MovableActivity {
 public:
  AUTHORED(HeadphonesActivity, MovableActivity);

  static constexpr int kInHands = 1;

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
};

class MicrophoneActivity : public MovableActivity {
 public:
  AUTHORED(MicrophoneActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void PlayStartDragSound() override;
};

}  // namespace Location::DanceClub
