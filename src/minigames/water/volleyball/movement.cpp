/*
 * Turns input into body states. Sources give a direction, the combined one sums them, and
 * InputSystemToMovementCommand enters a run or idle when the direction changes. PositionReset goes
 * past the input and enters the states itself, so the command should be paused while it works, as
 * the match does between points.
 */
#include "minigames/water/volleyball/movement.h"

#include "engine/input/input.h"

namespace Game::WaterClub::Volleyball::Scripts {

REGISTER(KeyboardInputSystem);
REGISTER(InputButton);
REGISTER(UiInputSystem);
REGISTER(CombinedInputSystem);
REGISTER(InputSystemToMovementCommand);
REGISTER(EnemyMovementController);
REGISTER(PositionReset);

float KeyboardInputSystem::Horizontal() const {
  // Both keys held give 1 - 1 = 0, and she stands.
  return static_cast<float>(Input::KeyHeld(Key::D) - Input::KeyHeld(Key::A));
}

float UiInputSystem::Horizontal() const {
  float sum = 0;
  for (const Ref<InputButton>& button : _buttons) sum += button->Direction();
  return sum;
}

float CombinedInputSystem::Horizontal() const {
  float sum = 0;
  for (const Ref<IInputSystem>& source : inputSystems) sum += source->Horizontal();
  // A key and a button held the same way add up to 2, which becomes 1; opposite ones cancel out.
  return Clamp(sum, -1, 1);
}

void InputSystemToMovementCommand::PauseAndStopMovement() {
  SetEnabled(false);
  // Forgotten so that a direction still held when the command is enabled again counts as a change
  // and starts a run.
  _direction = 0;
  HandleMovementComplete();
}

void InputSystemToMovementCommand::OnFrame() {
  const float wanted = _inputSystem->Horizontal();
  const bool changed = std::exchange(_direction, wanted) != wanted;
  // Idle is entered once, on release, so that standing still doesn't cut off other states in each
  // frame. A held direction also starts a run whenever the body has fallen back to idle.
  if (wanted == 0) {
    if (changed) HandleMovementComplete();
  } else if (changed || Get<CharacterStateMachine>()->CurrentState() == TypeOf<IdleState>()) {
    HandleMovementStart();
  }
}

void InputSystemToMovementCommand::HandleMovementStart() {
  Get<CharacterStateMachine>()->EnterState(_direction > 0 ? TypeOf<RunForwardState>() : TypeOf<RunBackwardState>());
}

bool Errand::Arrive(float x, float tolerance) {
  // The distance left is measured along the way, so passing the place makes it negative. Going
  // from 0 to 5 with a tolerance of 0.1, x 4.8 leaves 0.2 and runs on; x 5.6 leaves -0.6 and has
  // arrived.
  if (_way == 0 || (_to - x) * _way > tolerance) return false;
  _way = 0;
  return true;
}

void PositionReset::EnableReset(Ref<Node> target) {
  _errand.Begin(GetNode()->Position().x, target->Position().x);
  // For a doll who faces left, the sign is 1: a place to her right gives a way of 1, lies behind
  // her and is reached running backward.
  Get<CharacterStateMachine>()->EnterState(_errand.Way() == _sign ? TypeOf<RunBackwardState>()
                                                                  : TypeOf<RunForwardState>());
}

void PositionReset::OnPhysicsStep() {
  if (_errand.Arrive(GetNode()->Position().x, _distanceDifference)) Get<CharacterStateMachine>()->Enter<IdleState>();
}

}  // namespace Game::WaterClub::Volleyball::Scripts
