/*
 * Shows and hides the tap blocker with the entry point's events, and runs the door of a paid room.
 * A tap on a closed door pays and tells RoomEnterActivator, whose event makes
 * RoomsActivationController record the room and fire onOpen. Each activator with that room's type
 * then opens the sign beside it.
 */
#include "hub/location/entry/rooms.h"

#include "engine/physics/collider.h"
#include "engine/render/text/world_text.h"
#include "framework/scenes/scene_loader.h"
#include "gameflow/currencies/resource_view_interactive.h"
#include "hub/location/entry/entry_point_controller.h"
#include "hub/location/entry/play_button_controller.h"

namespace Location {
namespace {

constexpr float kPanelSeconds = 0.2f, kEnterDelay = 3;

}  // namespace

REGISTER(RoomBlockerController);
REGISTER(RoomBlockerActivator);
REGISTER(RoomEnterController);
REGISTER(RoomEnterActivator);
REGISTER(RoomsActivationController);

void RoomBlockerActivator::OnEnabled() {
  Listen(EntryPointController::onEntryPoint, [this] { _roomBlocker->Activate(); });
  Listen(EntryPointController::outPointEntry, [this] { _roomBlocker->Deactivate(); });
  // A failed entry hides the Play button without outPointEntry, so the blocker needs this way down
  // too.
  Listen(PlayButtonController::enterFailure, [this] { _roomBlocker->Deactivate(); });
}

void RoomEnterController::OnFirstFrame() {
  _playButtonStartPos = _playButton->LocalPosition().y;
  _priceText->SetText(std::to_string(_resourceBilling->Price()));
}

void RoomEnterController::OnTouchUp() {
  // The end of a tap is heard by each door, whichever object was touched.
  if (TouchChecker::touchedObject != GetNode()) return;
  if (_active) return GoToScene();
  if (!_resourceBilling->IsCanConsume()) return;
  _resourceBilling->Buy();
  ResourceViewInteractive::Consume(_resourceBilling->Price(), _resourceBilling->ResourceType(), GetNode()->Position());
  Activate(true);
  if (const auto activator = Get<RoomEnterActivator>()) activator->Activate();
}

// A finger held on the door while another one leaves the club lets go after the switch has begun: there is one way
// out at a time.
void RoomEnterController::GoToScene() {
  if (!SceneLoader::IsLoadingLevel()) SceneLoader::SwitchViaEmpty(_scene);
}

void RoomEnterController::EnterSuccess() { Tween::After(this, kEnterDelay, &RoomEnterController::GoToScene); }

void RoomEnterController::ShowPanel(bool show) {
  // Asking for the state it already has does nothing, so the tween is not restarted.
  if (std::exchange(_panelShowed, show) == show) return;
  // Switched at once, so a panel that is still shrinking takes no taps.
  Get<Collider>()->SetEnabled(show);
  _panel->Activate();
  Tween::KillAll(_panel);
  Tween::Scale(_panel, show ? 1.f : 0.f, kPanelSeconds).Ease(Ease::InOutSine).Then(this, [this, show] {
    _panel->ActivateIf(show);
  });
}

void RoomEnterController::Activate(bool activate) {
  _active = activate;
  _price->ActivateIf(!activate);
  // Open, the button moves to its parent's origin, where the price no longer shows; closed, it
  // returns to the height kept in OnFirstFrame.
  _playButton->SetLocalPosition(activate ? Vec3() : Vec3(_playButton->LocalPosition().x, _playButtonStartPos, 0));
}

void RoomEnterActivator::OnEnabled() {
  Listen(RoomsActivationController::onOpen, [this](CabinetType type) {
    if (type == _type) Get<RoomEnterController>()->Activate(true);
  });
}

void RoomsActivationController::OnEnabled() {
  Listen(RoomEnterActivator::activate, [this](CabinetType type) {
    // A room is listed and announced once. The sign that paid hears onOpen as well, which merely
    // repeats Activate(true).
    if (IsCabinetActive(type)) return;
    _activeCabinetsList.push_back(type);
    onOpen(type);
  });
}

}  // namespace Location
