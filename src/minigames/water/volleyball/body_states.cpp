/*
 * Plays the doll's body animations and moves her between states. Idle replays itself, while a run
 * loops until something enters another state. The borders are tested on entering a run and again
 * on each physics step during it.
 */
#include "minigames/water/volleyball/body_states.h"

namespace Game::WaterClub::Volleyball::Scripts {
namespace {

constexpr std::array kIdles{"voleyball_idle_0", "voleyball_idle_1"};

}  // namespace

REGISTER(CharacterStateMachine);
REGISTER(BodyState);
REGISTER(IdleState);
REGISTER(RunForwardState);
REGISTER(RunBackwardState);
REGISTER(FunState);
REGISTER(SadState);
REGISTER(CharacterBorderCheck);

void CharacterStateMachine::OnCreated() {
  const std::vector<Ref<BodyState>> states = GetNode()->GetAll<BodyState>();
  _stateMachine.SetStates({states.begin(), states.end()});
}

void BodyState::GoIdle() { Get<CharacterStateMachine>()->Enter<IdleState>(); }

// On completion it calls itself directly, not through the machine, so each round gets a new random
// idle with no Exit in between.
void IdleState::Enter() { Play(Random::Pick(kIdles))->completed.Add(this, &IdleState::Enter); }

void RunForwardState::Enter() {
  const Ref<CharacterBorderCheck> borders = Get<CharacterBorderCheck>();
  // A doll without a border check runs unhindered. The return keeps the run animation from being
  // played over the idle just entered.
  if (borders && !borders->IsCanGoForward()) return GoIdle();
  Play("voleyball_run_forward", true);
}

void RunBackwardState::Enter() {
  const Ref<CharacterBorderCheck> borders = Get<CharacterBorderCheck>();
  if (borders && !borders->IsCanGoBackward()) return GoIdle();
  Play("voleyball_run_backward", true);
}

void CharacterBorderCheck::Initialize(Ref<Node> leftBorder, Ref<Node> rightBorder) {
  _leftBorder = leftBorder;
  _rightBorder = rightBorder;
}

void CharacterBorderCheck::OnPhysicsStep() {
  const Ref<CharacterStateMachine> body = Get<CharacterStateMachine>();
  const StateType state = body->CurrentState();
  // Tested by direction: a doll whose x equals the right border's is stopped going forward but may
  // still run back.
  if ((state == TypeOf<RunBackwardState>() && !IsCanGoBackward()) ||
      (state == TypeOf<RunForwardState>() && !IsCanGoForward()))
    body->Enter<IdleState>();
}

}  // namespace Game::WaterClub::Volleyball::Scripts
