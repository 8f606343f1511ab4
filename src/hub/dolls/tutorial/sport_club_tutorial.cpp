#include "hub/dolls/tutorial/sport_club_tutorial.h"

#include "engine/ui/scroll_view.h"
#include "framework/scenes/scene_buttons.h"
#include "hub/dolls/creation/create_person_controller.h"
#include "hub/location/cameras/camera_follow.h"
#include "media/audio/audio_controller.h"

using namespace Location;

REGISTER(SportClubTutorial);

constexpr int kCreateStep = 1;  // its button makes the item buttons

void SportClubTutorial::Init() {
  TutorialBase::Init();
  if (!IsTutorialActive()) return;
  World::Find<CameraFollow>()->StartFix();
  World::Find<CameraMoving>()->Stop();
  _shield->Activate();
  AwaitButton();
  Gestures::touch_started.Add(this, &SportClubTutorial::Nudge);
}

void SportClubTutorial::Nudge(const Gesture& tap) {
  if (!_awaited || !IsTutorialActive() || !InStep()) return;
  const auto under = [&](const Ref<Node>& node) { return UiRect::Of(node)->ContainsScreenPoint(tap.position); };
  if (under(_awaited->GetNode())) return;
  for (const Ref<SwitchBackToScene>& home : World::FindAll<SwitchBackToScene>()) {
    if (under(home->GetNode())) return;
  }
  AudioController::PlaySound("sfx_lesson_nudge");
  Remind();
}

void SportClubTutorial::ButtonClickNext() {
  _awaited->clicked.Remove(this);
  if (CurrentStepIndex() == kCreateStep) PointAtFirstDress();
  NextStep();
  IsTutorialActive() ? AwaitButton() : OnFinish();
}

void SportClubTutorial::OnFinish() {
  ReleaseButtons();
  _shield->Deactivate();
  World::Find<CameraMoving>()->Play();
  Finish();
  _finished();
}

void SportClubTutorial::PointAtFirstDress() {
  const auto step = std::ranges::find_if(Steps, [](const auto& each) { return !each.Point; });
  if (step != Steps.end()) step->Point = CreatePersonController->GetFreeItemFromList(ItemType::Dress);
}

void SportClubTutorial::AwaitButton() {
  ReleaseButtons();
  _awaited = Steps[CurrentStepIndex()].Point->FindAbove<Button>(Inactive::Include);
  _awaited->clicked.Add(this, &SportClubTutorial::ButtonClickNext);
  for (const Ref<Control>& control : World::FindAll<Control>(Inactive::Include)) {
    // What outlives the scene, such as a service's dialog, must go on working.
    if (control == _awaited || !control->IsEnabled() || control->GetNode()->SceneName().empty()) continue;
    // Home stays: she may leave the lesson at any step, and it starts again on her next visit.
    if (control->GetNode()->Get<SwitchBackToScene>()) continue;
    control->SetEnabled(false);
    _switchedOff.push_back(control);
  }
  // A drag on the awaited button would scroll its list, and could carry it out of sight with nothing left to bring it
  // back.
  if (const Ref<ScrollView> list = _awaited->GetNode()->FindAbove<ScrollView>(); list && list->IsEnabled()) {
    list->SetEnabled(false);
    _switchedOff.push_back(list);
  }
}

void SportClubTutorial::ReleaseButtons() {
  for (const Ref<Component>& component : std::exchange(_switchedOff, {})) {
    if (component) component->SetEnabled(true);
  }
}
