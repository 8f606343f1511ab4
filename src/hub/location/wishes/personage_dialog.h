// A talk between two dolls as a list of timed steps: they meet, take turns with a phrase each, and part. Each step
// moves the talk on by one and says how many seconds to wait before the next.
#pragma once

#include "hub/location/wishes/emoji.h"

namespace Location {

class PersonageController;

class IDialog {
 public:
  virtual ~IDialog() = default;

  virtual float StartFinalDialog() = 0;  // runs the next step
  virtual void ResetCountOfElements() = 0;
  virtual bool IsAllPhrasesSad() const = 0;  // every step has run
  virtual float GetTime() const = 0;
};

class ADialog : public IDialog {
 public:
  float StartFinalDialog() override { return _listOfFuncts.at(_countOfElements)(); }
  void ResetCountOfElements() override { _countOfElements = 0; }
  float GetTime() const override { return 0; }

 protected:
  virtual void InitAndFillListOfDialogs() = 0;

  std::vector<std::function<float()>> _listOfFuncts;
  int _countOfElements = 0;  // the next step; each step counts itself
};

// The one who found the other speaks first, so she says the even phrases and her partner the odd ones.
class StartPersonagePersonageDialog final : public ADialog {
 public:
  StartPersonagePersonageDialog(Ref<PersonageController> personage1, Ref<PersonageController> personage2,
                                Asset<EmojiDialogue::EmojiDialogueData> dialog);

  bool IsAllPhrasesSad() const override { return _countOfElements == _countOfStates; }

 protected:
  void InitAndFillListOfDialogs() override;

 private:
  float Start();
  float TalkPlayer();
  float FinishFirstPersonage();
  float FinishSecondPersonage();
  float EnableMainColliders();
  float StartCheckActivities();

  Ref<PersonageController> _personage1;  // the partner, who was met
  Ref<PersonageController> _personage2;  // who found her, and runs the talk
  Asset<EmojiDialogue::EmojiDialogueData> _dialog;
  int _cuesCount = 0;
  int _countOfStates = 0;
  int _emojiPhraseCounter = 0;
  bool _talkFirst = false;  // the partner speaks next
};

}  // namespace Location
