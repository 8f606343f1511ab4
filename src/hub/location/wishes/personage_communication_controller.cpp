/*
 * Runs a talk between this doll and a connected partner as a routine that executes the steps of an
 * ADialog one after another. ConectPersonage must come before StartDialogWithPersonage, because
 * without a partner no dialogue is built. The talk ends in PlayDialog once the steps have run, or
 * early in BreakDialog, and both let go of the partner and her dialogBreak event.
 */
#include "hub/location/wishes/personage_communication_controller.h"

#include "hub/location/personage/personage.h"

namespace Location {
namespace {

constexpr float kBreath = 0.2f;  // after every step

}  // namespace

REGISTER(PersonageCommunicationController);

void PersonageCommunicationController::ConectPersonage(Ref<PersonageController> personage) {
  _connectedPersonage = personage;
  personage->dialogBreak.Add(this, &PersonageCommunicationController::OnConnectedPersonageDialogBreak);
}

void PersonageCommunicationController::OnConnectedPersonageDialogBreak() { _personageController->BreakDialog(); }

void PersonageCommunicationController::Disconnect() {
  if (_connectedPersonage) _connectedPersonage->dialogBreak.Remove(this);
  _connectedPersonage = nullptr;
}

void PersonageCommunicationController::StartDialogWithPersonage() {
  _dialog = SetPersonageDialog();
  if (!_dialog) return Log::Error("Dialog is NULL!!!");
  if (!_dialogCoroutine) _dialogCoroutine = StartRoutine(PlayDialog());
}

std::unique_ptr<ADialog> PersonageCommunicationController::SetPersonageDialog() {
  if (!_connectedPersonage) return nullptr;
  _emojiPersonageDialogs = Catalog::LoadFolder<EmojiDialogue::EmojiDialogueData>(dialogsPath);
  _targetDialog = GetRandomEmojiDialog(_emojiPersonageDialogs);
  if (!_targetDialog) return nullptr;
  // The partner goes in first and this doll second, which makes this doll the first speaker.
  return std::make_unique<StartPersonagePersonageDialog>(_connectedPersonage, _personageController, _targetDialog);
}

// The last of the folder is a spare, used only when it is alone.
Asset<EmojiDialogue::EmojiDialogueData> PersonageCommunicationController::GetRandomEmojiDialog(
    const std::vector<Asset<EmojiDialogue::EmojiDialogueData>>& dialogs) {
  if (dialogs.empty()) return {};
  return dialogs.at(Random::Int(0, static_cast<int>(dialogs.size()) - 1));
}

// The loop ends because each step raises the counter that IsAllPhrasesSad compares. A step that
// returns 1 holds the talk for 1.2 seconds, with kBreath added.
Routine PersonageCommunicationController::PlayDialog() {
  while (!_dialog->IsAllPhrasesSad()) co_await Seconds(_dialog->StartFinalDialog() + kBreath);
  _dialog->ResetCountOfElements();
  Disconnect();
}

void PersonageCommunicationController::BreakDialog() {
  _dialogCoroutine.Stop();
  StopRoutines();
  // The partner is cleared before she is told, so a call that comes back here from
  // OnBreakingDialog finds no one to tell again.
  if (const Ref<PersonageController> partner = std::exchange(_connectedPersonage, nullptr)) {
    partner->dialogBreak.Remove(this);
    partner->OnBreakingDialog();
  }
}

}  // namespace Location
