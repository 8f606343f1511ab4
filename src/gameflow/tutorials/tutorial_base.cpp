/*
 * Drives one finger through the list of steps and stores what is done in Settings. Init picks the
 * first step through ResetTutorial; ScheduleStep waits, ShowStep places the finger, and the
 * owner's NextStep ends the step and sends the finger on to the next. Stop is the common way out:
 * NextStep, Finish and destruction all pass through it, and it kills the tweens and the delayed
 * call. Handlers may change the steps or the current step at nearly any point, so the code works
 * on copies.
 */
#include "gameflow/tutorials/tutorial_base.h"

#include "engine/platform/settings.h"
#include "framework/agents/delayed_call_handler.h"
#include "gameflow/flights/seen_places.h"
#include "services/analytics/analytics_manager.h"

namespace Game::Scripts::Tutorial {

REGISTER(TutorialSteps);
REGISTER(TutorialBase);

namespace {

constexpr size_t kLongestReportedKey = 30;

void MarkDone(std::string_view key) {
  Settings::SetInt(key, 1);
  Settings::Flush();
}

}  // namespace

bool TutorialBase::CheckKey() const { return !Settings::Has(_key); }

// Stricter than CheckKey: a key stored with a value other than 1 keeps the tutorial from starting,
// yet does not count as complete.
bool TutorialBase::IsComplete() const { return Settings::GetInt(_key) == 1; }

void TutorialBase::Init() {
  _isTutorialActive = CheckKey();
  if (!_isTutorialActive) return;
  Report("Start_tutorial");
  if (!_finger) _finger = QEL_Tutorials::FingerManager::GetAvaliableFinger();
  ResetTutorial();
}

void TutorialBase::ResetTutorial() {
  for (int index = 0; index < std::ssize(Steps); ++index) {
    // A step's flag is stored under both keys joined, so "Cake" and "Mix" give "CakeMix". If every
    // step is skipped, nothing is scheduled and the current step stays as it was.
    if (!_restartIfNotFinished && Settings::Has(_key + Steps[index].Key())) continue;
    _currentStepIndex = index;
    _currentStep = std::make_shared<Step>(Steps[index]);
    return ScheduleStep();
  }
}

void TutorialBase::NextStep(bool inStop) {
  Stop();
  if (inStop) return;
  // Stop has just run handlers that may have shortened the list, so the index is checked again.
  // The step is copied because its Finish callback may change the list too.
  if (_currentStepIndex < std::ssize(Steps)) {
    const Step left = Steps[_currentStepIndex];
    left.Finish();
    if (!left.Key().empty()) AnalyticsManager::Log("TutorialStep", left.Key());
  }
  if (++_currentStepIndex >= std::ssize(Steps)) return Finish();

  _currentStep = std::make_shared<Step>(Steps[_currentStepIndex]);
  if (!_finger) return;
  // The delay applies twice here: with TimeToStart 0.5 the finger travels for 0.5 s, then
  // ScheduleStep waits another 0.5 s. The first step, coming from ResetTutorial, has the wait
  // alone. InStep is false during the travel.
  _travel = _finger->MoveTo(WorldPlaceOf(_currentStep->Point), _currentStep->TimeToStart, Ease::Linear,
                            {this, &TutorialBase::ScheduleStep});
}

void TutorialBase::Stop() {
  // Holds on to the step being ended, since OnFinish may put another one in _currentStep.
  const std::shared_ptr<const Step> step = _currentStep;
  if (_isTutorialActive && step) {
    step->OnFinish();
    FinishState();
    if (step->NeedFade) EndStepAction();
    if (!_restartIfNotFinished) MarkDone(_key + step->Key());
  }
  _inAnimate = false;
  if (step && step->HideAfterStep && _finger) _finger->Hide();
  _travel.Kill();
  _loop.Kill();
  _stepRoutine.Stop();
}

void TutorialBase::Finish() {
  // Must be asked before MarkDone stores the key, or the finish would not be reported at all.
  // Calling Finish again reports nothing.
  if (CheckKey()) Report("Finish_tutorial");
  MarkDone(_key);
  // Cleared before Stop, which then only puts away the finger and the timers. After NextStep has
  // ended the last step, this keeps OnFinish from firing a second time.
  _isTutorialActive = false;
  Stop();
}

Step TutorialBase::CreateClickStep(Ref<Node> position, float time, bool needFade, FingerAnimations fingerAnimations,
                                   std::string nameKey) {
  return {._key = std::move(nameKey),
          .Point = position,
          .Animation = fingerAnimations,
          .NeedFade = needFade,
          .TimeToStart = time};
}

Step TutorialBase::CreateDragStep(Ref<Node> position, Ref<Node> second, float timeToStart, float moveTime, bool fade,
                                  std::string name) {
  Step step = CreateClickStep(position, timeToStart, fade, FingerAnimations::Tap_Down_Idle, std::move(name));
  step.MoveTo = true;
  step.TimeToMove = moveTime;
  step.MoveToPoint = second;
  return step;
}

void TutorialBase::OnLateFrame() {
  // Keeps the finger on a point that moves. Drag steps are left out because the tween from Slide
  // moves their finger.
  if (_inAnimate && _finger && !_currentStep->MoveTo && _currentStep->Point)
    _finger->GetNode()->SetPosition(WorldPlaceOf(_currentStep->Point));
}

void TutorialBase::StartStepAction(Ref<Node> point) { StartStepAction(WorldPlaceOf(point)); }

void TutorialBase::Report(std::string_view event) const {
  // A key of 30 characters is still reported, one of 31 is not.
  if (_key.size() <= kLongestReportedKey) AnalyticsManager::Log(event, _key);
}

void TutorialBase::ScheduleStep() {
  // Set before the wait, so InStep is already true while the finger has yet to show.
  _inAnimate = true;
  _travel.Kill();
  _loop.Kill();
  _stepRoutine.Stop();
  _stepRoutine = QEL::DelayedCallHandler::DelayedCall({this, &TutorialBase::ShowStep}, _currentStep->TimeToStart);
}

void TutorialBase::ShowStep() {
  const std::shared_ptr<const Step> step = _currentStep;
  if (!_finger) return;
  _finger->SetScale(_fingerScale);
  _finger->SetFingerLayer(_layerMask);
  _finger->SetSortingOrder(_fingerSortingOrder);
  _finger->SetSortingLayer(_fingerLayer);
  if (step->NeedFade) StartStepAction(step->Point);
  step->OnStart();
  // Both tests are needed: Stop clears the flag but leaves the step in place, while ResetTutorial
  // sets the flag again with a new step.
  if (!_inAnimate || step != _currentStep) return;  // a handler has ended it

  std::vector<QEL_Tutorials::Place> aims;
  for (const Ref<Node>& point : {step->Point, step->MoveTo ? step->MoveToPoint : nullptr}) {
    if (point) aims.emplace_back(point);
  }
  _finger->Aim(std::move(aims));
  _finger->Show();
  _finger->SetAnimation(step->Animation, FingerAnimations::None, step->Loop);
  _finger->GetNode()->SetPosition(WorldPlaceOf(step->Point));
  if (step->MoveTo) Slide();
}

void TutorialBase::Remind() {
  if (!_inAnimate || !_finger || !_finger->IsShown() || !_currentStep->Point) return;
  _finger->SetAnimation(_currentStep->Animation, FingerAnimations::None, _currentStep->Loop);
  _finger->GetNode()->SetPosition(WorldPlaceOf(_currentStep->Point));
  if (_currentStep->MoveTo) Slide();
}

void TutorialBase::Slide() {
  if (!_currentStep->Point || !_currentStep->MoveToPoint) return;
  _finger->GetNode()->SetPosition(WorldPlaceOf(_currentStep->Point));
  // Calls itself on arrival, and so repeats until _loop is killed or one of the points is gone.
  // Both places are read afresh each round, so a target that moves is followed from the next round
  // on.
  _loop = _finger->MoveTo(WorldPlaceOf(_currentStep->MoveToPoint), _currentStep->TimeToMove, Ease::InCirc,
                          {this, &TutorialBase::Slide});
}

}  // namespace Game::Scripts::Tutorial
