/*
 * Builds a talk as a list of bound functions that ADialog calls by index: a meeting, a turn for
 * each phrase and four closing steps. Each function raises _countOfElements itself and returns the
 * wait before the next. _talkFirst and _emojiPhraseCounter carry the state from one turn to the
 * next.
 */
#include "hub/location/wishes/personage_dialog.h"

#include "hub/location/personage/personage.h"

namespace Location {
namespace {

constexpr float kClosingStep = 1;  // seconds after each of the four closing steps

void StandStill(PersonageController& doll) {
  doll.AnimationController()->SetIdleAnimation(PersonagePosition::STAY, TakerType::CHAIR);
}

void Meet(PersonageController& doll, const PersonageController& other) {
  doll.KillAllMovements();
  StandStill(doll);
  doll.MovementController()->Rotate(Vec2(other.GetNode()->Position()));
  doll.OnStartDialog();
}

void WalkAway(PersonageController& doll) {
  const auto wishes = doll.WishesController();
  wishes->HideWishCloud();
  // Drops any wish she brought into the talk, stops her wish timers and lets her wish again at
  // once.
  wishes->StartWish();
  doll.StartWalking();
}

}  // namespace

// The phrase count is read from the member, since the parameter has been moved from by then; this
// relies on _dialog being declared before _cuesCount.
StartPersonagePersonageDialog::StartPersonagePersonageDialog(Ref<PersonageController> personage1,
                                                             Ref<PersonageController> personage2,
                                                             Asset<EmojiDialogue::EmojiDialogueData> dialog)
    : _personage1(personage1),
      _personage2(personage2),
      _dialog(std::move(dialog)),
      _cuesCount(_dialog->PhrasesCount()) {
  // The list needs _cuesCount, and _countOfStates needs the finished list: three phrases make 1 +
  // 3 + 4 = 8 steps.
  StartPersonagePersonageDialog::InitAndFillListOfDialogs();
  _countOfElements = 0;
  _countOfStates = static_cast<int>(_listOfFuncts.size());
}

void StartPersonagePersonageDialog::InitAndFillListOfDialogs() {
  _listOfFuncts.clear();
  // The steps hold a pointer to this object, so it must stay at one address for as long as they
  // can be called.
  _listOfFuncts.emplace_back(std::bind_front(&StartPersonagePersonageDialog::Start, this));
  for (int cue = 0; cue < _cuesCount; ++cue)
    _listOfFuncts.emplace_back(std::bind_front(&StartPersonagePersonageDialog::TalkPlayer, this));
  _listOfFuncts.emplace_back(std::bind_front(&StartPersonagePersonageDialog::FinishFirstPersonage, this));
  _listOfFuncts.emplace_back(std::bind_front(&StartPersonagePersonageDialog::FinishSecondPersonage, this));
  _listOfFuncts.emplace_back(std::bind_front(&StartPersonagePersonageDialog::EnableMainColliders, this));
  _listOfFuncts.emplace_back(std::bind_front(&StartPersonagePersonageDialog::StartCheckActivities, this));
}

float StartPersonagePersonageDialog::Start() {
  ++_countOfElements;
  Meet(*_personage1, *_personage2);
  Meet(*_personage2, *_personage1);
  return 0;
}

float StartPersonagePersonageDialog::TalkPlayer() {
  ++_countOfElements;
  // _talkFirst starts false, so _personage2 says phrase 0 and _personage1 phrase 1; the phrase's
  // own opponentIndex is not consulted.
  PersonageController& speaker = _talkFirst ? *_personage1 : *_personage2;
  PersonageController& listener = _talkFirst ? *_personage2 : *_personage1;
  speaker.AnimationController()->PropsOneAnimation(ActionsTypes::TALKING, 0, true, PersonagePosition::STAY);
  listener.WishesController()->HideWishCloud();
  speaker.WishesController()->ShowEmoji(_dialog->GetDialoguePhrase(_emojiPhraseCounter).phrase);
  StandStill(listener);
  _talkFirst = !_talkFirst;
  ++_emojiPhraseCounter;
  return SecondsBetween(1, 2);
}

float StartPersonagePersonageDialog::FinishFirstPersonage() {
  ++_countOfElements;
  // Both drop the talking pose, but only the first leaves now; the second follows a step later.
  StandStill(*_personage1);
  StandStill(*_personage2);
  WalkAway(*_personage1);
  return kClosingStep;
}

float StartPersonagePersonageDialog::FinishSecondPersonage() {
  ++_countOfElements;
  WalkAway(*_personage2);
  return kClosingStep;
}

float StartPersonagePersonageDialog::EnableMainColliders() {
  ++_countOfElements;
  _personage1->EnableMainCollider(true);
  _personage2->EnableMainCollider(true);
  return kClosingStep;
}

float StartPersonagePersonageDialog::StartCheckActivities() {
  ++_countOfElements;
  for (const auto& doll : {_personage1, _personage2}) {
    doll->StartCheckActivities(true);
    doll->OnEndDialog();
  }
  // Only the phrase counter goes back here. Resetting _countOfElements too would keep
  // IsAllPhrasesSad from becoming true, and the talk would begin again.
  _emojiPhraseCounter = 0;
  return kClosingStep;
}

}  // namespace Location
