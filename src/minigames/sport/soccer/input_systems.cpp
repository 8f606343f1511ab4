/*
 * Offers keys, screen buttons and the walk back through one interface: a horizontal value to be
 * polled, and events for jumps and kicks. CombinedInputSystem merges several sources behind its
 * IsActive switch.
 */
#include "minigames/sport/soccer/input_systems.h"

#include "engine/input/finger_relay.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace Game::SportClub::Soccer::Scripts {

REGISTER(StandaloneInputSystem);
REGISTER(UiInputSystem);
REGISTER(PlayerPositionReset);

float StandaloneInputSystem::HorizontalInput() const {
  // Holding both keys cancels out to 0.
  return float(Input::KeyHeld(Key::D)) - float(Input::KeyHeld(Key::A));
}

void StandaloneInputSystem::OnFrame() {
  if (Input::KeyPressed(Key::Q)) OnForwardKick();
  if (Input::KeyPressed(Key::E)) OnUpKick();
  if (Input::KeyPressed(Key::Space)) OnJump();
}

void UiInputSystem::Initialize(Ref<IGameStatusProvider> gameStatusProvider) {
  // The buttons react only while the match runs. This acts on changes alone, so subscribe before
  // the first status is set.
  gameStatusProvider->OnChanged.Add(
      this, [this](GameStatus status) { _graphicRaycaster->catches = status == GameStatus::Running; });
}

void UiInputSystem::OnCreated() {
  Track(_leftButton, &UiInputSystem::_leftButtonPressed);
  Track(_rightButton, &UiInputSystem::_rightButtonPressed);
  _jumpButton->clicked.Add(this, [this] { OnJump(); });
  _forwardKickButton->clicked.Add(this, [this] { OnForwardKick(); });
  _upKickButton->clicked.Add(this, [this] { OnUpKick(); });
}

// The member pointer lets one function serve both buttons, which need press and release because
// running lasts as long as the hold.
void UiInputSystem::Track(Ref<FingerRelay> control, bool UiInputSystem::* pressed) {
  control->pressed.Add(this, [this, pressed](const FingerEvent&) { this->*pressed = true; });
  control->released.Add(this, [this, pressed](const FingerEvent&) { this->*pressed = false; });
}

CombinedInputSystem::CombinedInputSystem(std::vector<Ref<IInputSystem>> inputSystems)
    : _inputSystems(std::move(inputSystems)) {
  for (const Ref<IInputSystem>& source : _inputSystems) {
    for (const auto event : {&IInputSystem::OnJump, &IInputSystem::OnForwardKick, &IInputSystem::OnUpKick}) {
      (*source.*event).Add(this, [this, event] {
        // Tested when the event arrives, so flipping the switch takes effect without subscribing
        // again.
        if (IsActive) (this->*event)();
      });
    }
  }
}

float CombinedInputSystem::HorizontalInput() const {
  float sum = 0;
  for (const Ref<IInputSystem>& source : _inputSystems) sum += source->HorizontalInput();
  // A key and a button both held to the right sum to 2, which is cut to 1.
  return IsActive ? std::clamp(sum, -1.f, 1.f) : 0;
}

void PlayerPositionReset::Initialize(Vec3 targetPosition, Ref<SoccerPlayer> soccerPlayer) {
  _targetPosition = targetPosition;
  soccerPlayer->AddInputSystem(this);
}

void PlayerPositionReset::OnDisabled() {
  _direction = _input = 0;
  _directionFlipper->SetDirection(_initialDirection);
}

void PlayerPositionReset::OnFrame() {
  // The product stays positive until she reaches or passes the target, so overshooting needs no
  // tolerance. Heading right to 5, she runs on at 3 (2 left) and stops at 5.1 (-0.1).
  if (Remaining() * _direction > 0) {
    _input = _direction;
  } else {
    // Disabled before the event, so a listener that enables her again is not undone.
    SetEnabled(false);
    OnPositionReached();
  }
}

}  // namespace Game::SportClub::Soccer::Scripts
