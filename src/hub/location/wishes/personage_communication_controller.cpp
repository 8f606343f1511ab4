#include "hub/location/wishes/personage_communication_controller.h"

#include "hub/location/personage/personage.h"

namespace Location {
namespace {

constexpr float kBreath = 0.2f;  // after every step
constexpr float kParting = 1 + kBreath;

void StandStill(PersonageController& doll) { doll.AnimationController()->SetIdleAnimation(PersonagePosition::STAY); }

void Meet(PersonageController& doll, PersonageController& other) {
  doll.KillAllMovements();
  StandStill(doll);
  doll.MovementController()->Rotate(Vec2(other.GetNode()->Position()));
  doll.OnStartDialog();
}

void Say(PersonageController& speaker, PersonageController& listener, const EmojiDialogue::Phrase& phrase) {
  speaker.AnimationController()->PropsOneAnimation(ActionsTypes::TALKING, 0, true, PersonagePosition::STAY);
  speaker.WishesController()->ShowEmoji(phrase);
  listener.WishesController()->HideWishCloud();
  StandStill(listener);
}

void WalkAway(PersonageController& doll) {
  doll.WishesController()->StartWish();
  doll.StartWalking();
}

}  // namespace

REGISTER(PersonageCommunicationController);

void PersonageCommunicationController::ConectPersonage(Ref<PersonageController> personage) {
  _connectedPersonage = personage;
  personage->dialogBreak.Add(this, [this] { Get<PersonageController>()->BreakDialog(); });
}

Ref<PersonageController> PersonageCommunicationController::Disconnect() {
  if (_connectedPersonage) _connectedPersonage->dialogBreak.Remove(this);
  return std::exchange(_connectedPersonage, nullptr);
}

void PersonageCommunicationController::StartDialogWithPersonage() {
  if (!_connectedPersonage) return Log::Error("Dialog is NULL!!!");
  if (!_dialogCoroutine) _dialogCoroutine = StartRoutine(Talk(Get<PersonageController>(), _connectedPersonage));
}

// The last of the folder is a spare, used only when it is alone.
Asset<EmojiDialogue::EmojiDialogueData> PersonageCommunicationController::GetRandomEmojiDialog() {
  const auto dialogs = Catalog::LoadFolder<EmojiDialogue::EmojiDialogueData>(dialogsPath);
  return dialogs.at(Random::Int(0, static_cast<int>(dialogs.size()) - 1));
}

Routine PersonageCommunicationController::Talk(Ref<PersonageController> initiator, Ref<PersonageController> partner) {
  const auto dialog = GetRandomEmojiDialog();
  Meet(*initiator, *partner);
  Meet(*partner, *initiator);
  co_await Seconds(kBreath);

  Ref<PersonageController> speaker = initiator, listener = partner;
  for (int cue = 0; cue < dialog->PhrasesCount(); ++cue) {
    Say(*speaker, *listener, dialog->GetDialoguePhrase(cue).phrase);
    co_await Seconds(SecondsBetween(1, 2) + kBreath);
    std::swap(speaker, listener);
  }

  StandStill(*initiator);
  WalkAway(*partner);
  co_await Seconds(kParting);
  WalkAway(*initiator);
  co_await Seconds(2 * kParting);

  for (const auto& doll : {initiator, partner}) {
    doll->EnableMainCollider(true);
    doll->StartCheckActivities(true);
    doll->OnEndDialog();
  }
  Disconnect();
}

void PersonageCommunicationController::BreakDialog() {
  _dialogCoroutine.Stop();
  if (const auto partner = Disconnect()) partner->OnBreakingDialog();
}

}  // namespace Location
