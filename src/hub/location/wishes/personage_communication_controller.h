// Two dolls who meet stop, turn to each other and take turns showing emoji. The one who found the other runs the talk;
// her partner only carries the flags, and raises `dialogBreak` when she is taken away.
#pragma once

#include "hub/location/wishes/emoji.h"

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

  static Asset<EmojiDialogue::EmojiDialogueData> GetRandomEmojiDialog();
  Ref<PersonageController> Disconnect();
  Routine Talk(Ref<PersonageController> initiator, Ref<PersonageController> partner);

  Ref<PersonageController> _connectedPersonage;
  RoutineHandle _dialogCoroutine;
};

}  // namespace Location
