/*
 * Waits for a doll to settle on an entry point, floats a filling button over her and then switches
 * scenes. The activator turns the entry point's events into InitializeOnPlay followed by Show, in
 * that order, since a button without its doll ignores clicks. AppearAndFill ends in the same
 * OnButtonPlayClick that a tap calls, and EnterSuccess saves and leaves. Stop is the common reset
 * for showing, hiding and clicking. The hint at the end works on its own, through a key in
 * Settings.
 */
#include "hub/location/entry/play_button_controller.h"

#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"
#include "engine/ui/image.h"
#include "framework/scenes/scene_loader.h"
#include "framework/scenes/scenes_getter.h"
#include "hub/location/club_dolls.h"
#include "hub/location/entry/entry_point_controller.h"
#include "hub/location/personage/personage_controller.h"

namespace Location {
namespace {

// With a _loadingTime of 3, the button starts to grow 0.5 + 0.6 = 1.1 seconds after the entry
// point's event, and clicks itself at about 1.1 + 0.2 + 3 = 4.3 seconds.
constexpr float kSettleSeconds = 0.5f, kAppearDelay = 0.6f, kScaleSeconds = 0.2f, kLeaveDelay = 3;

}  // namespace

REGISTER(PlayButtonController);
REGISTER(PlayButtonActivatorController);
REGISTER(PulseParticleButtonHint);

void PlayButtonController::OnCreated() { _startPosition = _particleHolder->LocalPosition(); }

void PlayButtonController::InitializeOnPlay(Scenes nextCabinetType, Ref<PersonageController> targetDoll) {
  _nextCabinetType = nextCabinetType;
  _targetDoll = targetDoll;
  OnInitialized();
}

void PlayButtonController::Show(Vec3 position) {
  // A second Show without a Hide between must not leave two fills running.
  Stop();
  _showPosition = position;
  show(position);
  _showDelay = StartRoutine(AppearAndFill());
}

Routine PlayButtonController::AppearAndFill() {
  co_await Seconds(kAppearDelay);
  // Projected after the delay, so it matches where the camera looks by then. It is not updated
  // later.
  const Vec2 on_screen = Camera::Main()->WorldToScreen(_showPosition);
  const Ref<Camera> ui_camera = _canvas->ViewCamera();
  _buttonHolder->SetPosition(ui_camera ? ui_camera->ScreenToWorld(on_screen) : on_screen);
  co_await Tween::Scale(_buttonHolder, 1, kScaleSeconds);

  std::vector<Vec3> path;
  for (const Ref<Node>& point : _pathHolder->Children()) path.push_back(point->LocalPosition());
  // Not awaited: it runs beside the fill, and the equal time and linear easing of both keep the
  // particle level with the fill.
  Tween::PathLocal(_particleHolder, path, _loadingTime, PathShape::CatmullRom).Ease(Ease::Linear);
  _particle->Play();
  co_await _filledImage->FillTo(1, _loadingTime).Ease(Ease::Linear);
  OnButtonPlayClick();
}

void PlayButtonController::Stop() {
  _showDelay.Stop();
  // Tweens go before the values are reset, or they would write over them. The button's scale stays
  // as it is, for Hide to shrink.
  Tween::KillAll(_buttonHolder);
  Tween::KillAll(_filledImage);
  Tween::KillAll(_particleHolder);
  _filledImage->SetFill(0);
  _particleHolder->SetLocalPosition(_startPosition);
  _particle->Stop();
}

void PlayButtonController::Hide() {
  Stop();
  _targetDoll = nullptr;
  Tween::Scale(_buttonHolder, 0, kScaleSeconds);
  OnHide();
}

// Once set, _clicked holds until EnterFailure, so a tap and a full button together leave once.
void PlayButtonController::OnButtonPlayClick() {
  // It can still be tapped as it shrinks, when the doll has already left.
  if (!_targetDoll || std::exchange(_clicked, true)) return;
  Stop();
  _targetDoll->EnableMainCollider(false);
  EnterSuccess();
}

void PlayButtonController::GoToSceneDelay() { Tween::After(this, kLeaveDelay, &PlayButtonController::EnterSuccess); }

void PlayButtonController::EnterSuccess() {
  if (_loadDollOnSceneManager) {
    _loadDollOnSceneManager->SaveMasters();
    _loadDollOnSceneManager->SaveAvatars();
  }
  Catalog::ReleaseUnused();
  // Listeners hear of the scene before the switch begins.
  SwichTo(_nextCabinetType);
  SceneLoader::SwitchViaEmpty(_nextCabinetType);
}

void PlayButtonController::EnterFailure() {
  Hide();
  enterFailure();
  _clicked = false;
}

void PlayButtonActivatorController::Initialize(Ref<Camera> uiCamera, Ref<PlayButtonController> playButtonController,
                                               Ref<LocationUIController> locationUIController) {
  _canvas->camera = uiCamera;
  _playButtonController = playButtonController;
  _locationUIController = locationUIController;
}

void PlayButtonActivatorController::OnEnabled() {
  Listen(EntryPointController::onEntryPoint,
         [this](LocationType, CabinetType room, Ref<Node> point, Ref<PersonageController> doll, Ref<ResourceBilling>) {
           // Restarting drops a showing that still waits for an earlier doll.
           RestartRoutine(_showRoutine, ShowSoon(ScenesGetter::GetSceneByCabinet(room), point, doll));
         });
  Listen(EntryPointController::outPointEntry, [this] {
    _showRoutine.Stop();
    _locationUIController->ShowUIElements(true);
    _playButtonController->Hide();
  });
}

Routine PlayButtonActivatorController::ShowSoon(Scenes game, Ref<Node> point, Ref<PersonageController> doll) {
  co_await Seconds(kSettleSeconds);
  _locationUIController->ShowUIElements(false);
  _playButtonController->InitializeOnPlay(game, doll);
  _playButtonController->Show(point->Position());
}

void PulseParticleButtonHint::OnFirstFrame() {
  if (!Settings::Has(_prefsKey)) Play(_delay);
}

Routine PulseParticleButtonHint::PulseAfter(float delay) {
  co_await Seconds(delay);
  // Written after the delay, so until the pulse begins the hint still counts as unseen.
  Settings::SetInt(_prefsKey, 1);
  _pulse->CreateSequence();
  _particleSystem->GetNode()->Activate();
  _particleSystem->Play();
}

void PulseParticleButtonHint::OnDisabled() {
  _pulse->KillSequence();
  _particleSystem->Stop();
}

}  // namespace Location
