// The pictures in which dolls think and talk, and the row that shows them.
#pragma once

#include "engine/prelude.h"
#include "engine/render/picture.h"
#include "model/wish_type.h"

namespace engine {
class Sprite;
}

namespace EmojiDialogue {

NAMED_ENUM(ReactionsTypes, None, Reactions, Wishes);
NAMED_ENUM(WishesTypes, None, Activity, Taker);

// An emoji is a picture. Those of one phrase should be equally wide.
using Phrase = std::vector<Asset<Picture>>;

struct DialoguePhrase {
  RECORD(opponentIndex, phrase);

  int opponentIndex = 0;  // who says it in a scripted display; dolls just take turns
  Phrase phrase;
};

class EmojiDialogueData : public DataAsset {
 public:
  AUTHORED(EmojiDialogueData, DataAsset, _dialoguePhrases);

  const DialoguePhrase& GetDialoguePhrase(int index) const { return _dialoguePhrases.at(index); }
  int PhrasesCount() const { return static_cast<int>(_dialoguePhrases.size()); }

 private:
  std::vector<DialoguePhrase> _dialoguePhrases;
};

struct EmojiLoader {
  static constexpr std::string_view EMOJI_REACTIONS_PATH = "EmojiReactions/";
  static constexpr std::string_view EMOJI_WISHES_PATH = "EmojiWishes/";

  // A missing one gives an empty entry.
  static Phrase GetEmojiReactions(ReactionsTypes reactionType, const std::vector<WishType>& reactions);
};

// A row of emoji, scaled to fill its width.
class EmojiReaction : public Component {
 public:
  AUTHORED(EmojiReaction, Component, _maxBoundsSize);

  // Given nothing, it goes on showing what it did.
  void Show(Phrase emojiReactionsData);
  void Show(ReactionsTypes reactionType, const std::vector<WishType>& reactions);
  void Hide();

 private:
  Vec2 _maxBoundsSize{3, 3};  // the width, and the largest scale of a picture
  std::vector<Ref<Sprite>> _spriteRenderers;
};

// Plays a dialogue once on authored rows, whenever it is enabled.
class EmojiDialogue : public Component {
 public:
  struct DialogueOpponent {
    RECORD(OpponentIndex, EmojiReaction);

    int OpponentIndex = 0;
    Ref<class EmojiReaction> EmojiReaction;
  };

  AUTHORED(EmojiDialogue, Component, _dialogueData, _dialogueOpponents, _phraseDelay);

 private:
  void OnEnabled() override { RestartRoutine(_dialogueCoroutine, Talk()); }
  void OnDisabled() override;
  void HideAll();
  Routine Talk();

  Asset<EmojiDialogueData> _dialogueData;
  std::vector<DialogueOpponent> _dialogueOpponents;
  float _phraseDelay = 2;
  RoutineHandle _dialogueCoroutine;
};

}  // namespace EmojiDialogue
