/*
 * Loads pictures for lists of wish types and lays them out as a centred row of sprites; a timed
 * routine plays whole authored dialogues on such rows. Talk finds the row for each cue, and
 * EmojiReaction fits the phrase into its bounds. A row keeps its sprites between phrases: Hide
 * only deactivates their nodes, and Show reuses them.
 */
#include "hub/location/wishes/emoji.h"

#include "engine/render/sprite.h"

namespace EmojiDialogue {

REGISTER(EmojiDialogueData);
REGISTER(EmojiReaction);
REGISTER(EmojiDialogue);

Phrase EmojiLoader::GetEmojiReactions(ReactionsTypes reactionType, const std::vector<WishType>& reactions) {
  const std::string_view folder = reactionType == ReactionsTypes::Wishes ? EMOJI_WISHES_PATH : EMOJI_REACTIONS_PATH;
  Phrase phrase;
  for (const WishType reaction : reactions)
    phrase.push_back(Catalog::Load<Picture>(fmt::format("{}{}", folder, reaction)));
  Log::Info("DATA COUNT: {}", phrase.size());
  return phrase;
}

void EmojiReaction::Show(ReactionsTypes reactionType, const std::vector<WishType>& reactions) {
  Show(EmojiLoader::GetEmojiReactions(reactionType, reactions));
}

void EmojiReaction::Show(Phrase emojiReactionsData) {
  Log::Info("START LOAD");
  if (emojiReactionsData.empty()) return;
  // Sprites left over from a longer phrase must be off, because the loop below activates only as
  // many as it needs.
  Hide();
  // Empty entries go before their size is read. If none is left the row stays hidden, and the
  // division by total is not reached.
  std::erase(emojiReactionsData, nullptr);
  float total = 0;
  for (const Asset<Picture>& picture : emojiReactionsData) total += picture->Size().x;

  for (size_t index = 0; index < emojiReactionsData.size(); ++index) {
    if (index == _spriteRenderers.size()) {
      _spriteRenderers.push_back(Node::Create("Reaction - Sprite Renderer", GetNode())->Add<Sprite>());
    }
    const Ref<Sprite>& sprite = _spriteRenderers[index];
    const float multiplier = _maxBoundsSize.x / total;
    sprite->picture = emojiReactionsData[index];
    const float width = sprite->picture->Size().x * multiplier;
    sprite->GetNode()->Activate();
    // Two pictures of width 1 in bounds of 3 get a multiplier of 1.5, so each slot is 1.5 wide and
    // the centres fall at -0.75 and 0.75.
    sprite->GetNode()->SetLocalScale(std::min(multiplier, _maxBoundsSize.y));
    sprite->GetNode()->SetLocalPosition(Vec3(width * (static_cast<float>(index) + 0.5f) - _maxBoundsSize.x / 2, 0, 0));
  }
}

void EmojiReaction::Hide() {
  for (const Ref<Sprite>& sprite : _spriteRenderers) sprite->GetNode()->Deactivate();
}

Routine EmojiDialogue::Talk() {
  for (int index = 0; index < _dialogueData->PhrasesCount(); ++index) {
    const DialoguePhrase& cue = _dialogueData->GetDialoguePhrase(index);
    // Clearing every row first leaves a blank pause when no opponent has the cue's index or the
    // phrase is empty.
    HideAll();
    const auto speaker = std::ranges::find(_dialogueOpponents, cue.opponentIndex, &DialogueOpponent::OpponentIndex);
    if (speaker != _dialogueOpponents.end()) speaker->EmojiReaction->Show(cue.phrase);
    co_await Seconds(_phraseDelay);
  }
  HideAll();
}

void EmojiDialogue::OnDisabled() {
  _dialogueCoroutine.Stop();
  HideAll();
}

void EmojiDialogue::HideAll() {
  for (const DialogueOpponent& opponent : _dialogueOpponents) opponent.EmojiReaction->Hide();
}

}  // namespace EmojiDialogue
