// Two dolls who meet stop, turn to each other and take turns showing emoji. The one who found the other runs the talk;
// her partner only carries the flags, and raises `dialogBreak` when she is taken away.
#pragma once

#include "hub/location/wishes/personage_dialog.h"

namespace Location {

class PersonageController;

class PersonageCommunicationController : public Component {
 public:
  AUTHORED(PersonageCommunicationController, Component);

  void ConectPersonage(Ref<PersonageController> personage);
  void StartDialogWithPersonage();
  // Ends it for the partner; the doll's own controller sees to her.
  void BreakDialog();

 private:
  static constexpr std::string_view dialogsPath = "EmojiDialogues/AllDialogs";

  void OnCreated() override { _personageController = Get<PersonageController>(); }
  // None without a partner, or without a dialogue to play.
  std::unique_ptr<ADialog> SetPersonageDialog();
  static Asset<EmojiDialogue::EmojiDialogueData> GetRandomEmojiDialog(
      const std::vector<Asset<EmojiDialogue::EmojiDialogueData>>& dialogs);
  void OnConnectedPersonageDialogBreak();
  void Disconnect();
  Routine PlayDialog();

  Ref<PersonageController> _personageController;
  Ref<PersonageController> _connectedPersonage;
  std::unique_ptr<ADialog> _dialog;
  std::vector<Asset<EmojiDialogue::EmojiDialogueData>> _emojiPersonageDialogs;
  Asset<EmojiDialogue::EmojiDialogueData> _targetDialog;
  RoutineHandle _dialogCoroutine;
};

}  // namespace Location
