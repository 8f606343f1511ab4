/*
 * Runs the customer's visit and turns its two key moments, arriving and being served, into static
 * events. The walk-in routine raises the first and the drop controller raises the second. The
 * game-state component listens to both while it is enabled and passes them on as gameStarted and
 * gameFinished.
 */
#include "minigames/water/icecream/client.h"

#include "engine/animation/tween/tween.h"
#include "media/audio/voice_player.h"
#include "minigames/shared/game_doll.h"
#include "minigames/water/icecream/finger_helper.h"

namespace IceCream {
namespace {

constexpr float kGreetingDelay = 0.3f, kWalkSeconds = 2;

}  // namespace

REGISTER(ClientController);
REGISTER(ClientDropController);
REGISTER(GameStateController);

void ClientController::OnFirstFrame() {
  GameDoll::DressAsPlayer(doll->GetNode());
  Tween::After(this, kGreetingDelay, [] { VoicePlayer::PlayVoiceAsSolo("zumclub_80"); }).RealTime();
  StartRoutine(WalkIn());
}

Routine ClientController::WalkIn() {
  doll->Play("walk", true);
  co_await Tween::MoveX(GetNode(), xPosition, kWalkSeconds).Ease(Ease::Linear);
  Idle();
  VoicePlayer::PlayVoiceAsSolo("zumclub_81");
  // Raised after the walk has ended, so the game does not start while she is still moving.
  clientInPosition();
}

void ClientController::React(std::string_view animation) {
  doll->Play(animation)->completed.Add(this, &ClientController::Idle);
}

void ClientController::Idle() { doll->Play("idle_1", true); }

void ClientDropController::OnDropAction(Ref<Node> droppedObject) {
  if (droppedObject->Tag() != "WorkSpace") return;
  PlayOnce("SFX_give_ice_cream_ZUM");
  ClientController::clientTakeIceCream();
  droppedObject->Deactivate();
  FingerHelper::Instance()->StopFinger();
}

void GameStateController::OnEnabled() {
  ClientController::clientInPosition.Add(this, &GameStateController::GameStarted);
  ClientController::clientTakeIceCream.Add(this, &GameStateController::GameFinished);
}

void GameStateController::OnDisabled() {
  // The events are static and outlive this component, so a subscription left behind would refer to
  // a component that is gone.
  ClientController::clientInPosition.Remove(this);
  ClientController::clientTakeIceCream.Remove(this);
}

}  // namespace IceCream
