// Walks the player through a list of steps, each a finger at a point, and never runs again once it has finished.
// Its owner calls Init, and NextStep whenever a step is done. Points may be things in the scene or widgets.
#pragma once

#include "gameflow/finger/finger.h"

namespace Game::Scripts::Tutorial {

struct Step {
  RECORD(_key, Point, Animation, HideAfterStep, NeedFade, Loop, TimeToStart, MoveTo, TimeToMove, MoveToPoint, OnStart,
         OnFinish);

  const std::string& Key() const { return _key; }
  const std::string& SetKey(std::string key) { return _key = std::move(key); }

  Callback<> Finish;  // when it is left through NextStep
  std::string _key;   // if empty, the step's done-flag is the whole tutorial's
  Ref<Node> Point;
  FingerAnimations Animation = FingerAnimations::Tap;
  bool HideAfterStep = true, NeedFade = false, Loop = true;
  float TimeToStart = 0;  // the finger's travel to it, and then the wait before it shows
  bool MoveTo = false;    // a drag hint, which slides to MoveToPoint again and again
  float TimeToMove = 0;
  Ref<Node> MoveToPoint;
  Event<> OnStart, OnFinish;
};

// Steps that a template brings along, for a scene's tutorial to append.
class TutorialSteps : public Component {
 public:
  AUTHORED(TutorialSteps, Component, _steps);

  const std::vector<Step>& Steps() const { return _steps; }

 private:
  std::vector<Step> _steps;
};

class TutorialBase : public Component {
 public:
  AUTHORED(TutorialBase, Component, _key, _restartIfNotFinished, _fingerScale, _layerMask, _fingerLayer,
           _fingerSortingOrder, Steps);
  BINDABLE(Init, ResetTutorial, Stop, Finish);

  virtual void Init();
  void ResetTutorial();                // shows the first step that is still to do
  void NextStep(bool inStop = false);  // with `inStop`, the same as Stop
  void Stop();                         // ends the current step
  void Finish();

  // Until its key is stored, whatever the value.
  bool IsTutorialActive() const { return CheckKey(); }
  bool CheckKey() const;
  bool IsComplete() const;
  bool InStep() const { return _inAnimate; }
  // Plays the present step's finger again from its start, if it is showing.
  void Remind();
  int CurrentStepIndex() const { return _currentStepIndex; }
  Ref<QEL_Tutorials::Finger> GetFinger() const { return _finger; }
  void SetFinger(Ref<QEL_Tutorials::Finger> finger) { _finger = finger; }

  static Step CreateClickStep(Ref<Node> position, float time, bool needFade = false,
                              FingerAnimations fingerAnimations = FingerAnimations::Tap, std::string nameKey = "");
  static Step CreateDragStep(Ref<Node> position, Ref<Node> second, float timeToStart, float moveTime, bool fade = false,
                             std::string name = "");

  std::vector<Step> Steps;

 protected:
  void OnDestroyed() override { Stop(); }
  void OnLateFrame() override;

  virtual void FinishState() {}
  // For steps with NeedFade. Whoever overrides one of the two also writes `using TutorialBase::StartStepAction`.
  virtual void StartStepAction(Vec3 /*position*/) {}
  virtual void StartStepAction(Ref<Node> point);
  virtual void EndStepAction() {}

  std::string _key;

 private:
  void Report(std::string_view event) const;
  void ScheduleStep();
  void ShowStep();
  void Slide();

  bool _restartIfNotFinished = true;  // false: it goes on after the steps that are done
  Vec3 _fingerScale{0.5f};
  Layer _layerMask;
  SortingLayer _fingerLayer = SortingLayer::UI;
  int _fingerSortingOrder = 20;

  bool _inAnimate = false;
  int _currentStepIndex = 0;
  std::shared_ptr<const Step> _currentStep;  // a copy, since handlers change the list
  Ref<QEL_Tutorials::Finger> _finger;
  bool _isTutorialActive = false;
  RoutineHandle _stepRoutine;
  Tween _travel, _loop;
};

}  // namespace Game::Scripts::Tutorial

using Game::Scripts::Tutorial::TutorialBase;
