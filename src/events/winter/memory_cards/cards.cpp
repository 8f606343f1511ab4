/*
 * Deals shuffled pairs of cards, turns them over on a tap and compares them two by two. The
 * spawner makes the cards and unlocks them after the reveal; each card reports the start and the
 * end of its turn; the manager counts the starts to lock the deal and collects the ends to
 * compare. CardsManager::Init listens to the cards that exist when it runs, so it has to follow
 * each deal.
 */
#include "events/winter/memory_cards/cards.h"

#include <algorithm>

namespace Game::Winter::FindPair {

REGISTER(Card);
REGISTER(CardsSpawner);
REGISTER(CardsManager);

namespace {

constexpr float kShowSeconds = 0.5f, kMatchedScale = 1.2f;
constexpr int kMatchedOrder = 100;
constexpr int kMostPairsThatGrow = 3;

// Each entry gets a random key, and they are sorted by it.
template <class T>
void ShuffleByKeys(std::vector<T>& items) {
  std::vector<std::pair<float, T>> keyed;
  keyed.reserve(items.size());
  for (T& item : items) keyed.emplace_back(Random::Float(), std::move(item));
  std::ranges::stable_sort(keyed, {}, &std::pair<float, T>::first);
  items.clear();
  for (auto& [key, item] : keyed) items.push_back(std::move(item));
}

}  // namespace

void Card::OnCreated() {
  if (button) button->clicked.Add(this, &Card::OnCardClicked);
  if (face) face->Deactivate();
  if (back) back->Activate();
}

void Card::Play(const Asset<engine::Sound>& clip) {
  if (singleSoundComponent && clip) singleSoundComponent->PlaySound(clip);
}

void Card::Init(int index, Asset<Picture> sprite) {
  _index = index;
  if (icon) icon->picture = std::move(sprite);
  // Nothing is seen of the card until ShowAnimation grows it to full size.
  GetNode()->SetLocalScale(Vec3(0));
  InteractableLock();
}

void Card::ShowAnimation() {
  Play(showInSound);
  Tween::Scale(GetNode(), 1, kShowSeconds).Ease(Ease::InOutQuad);
}

void Card::OnCardClicked() {
  Play(clickSound);
  // Locked before it turns, so a second tap cannot reverse it halfway. The manager unlocks it once
  // two cards have been compared.
  InteractableLock();
  if (_isFaceUp) {
    HideFace();
  } else {
    ShowFace();
  }
}

void Card::ShowFace() {
  OnShowStart();
  Play(showUpSound);
  _isFaceUp = true;
  Turn(true);
}

void Card::HideFace() {
  if (!_isFaceUp) return;
  Play(hideDownSound);
  _isFaceUp = false;
  Turn(false);
}

// Edge-on at the half way, where the picture changes unseen. A turn begun during another takes over from it.
void Card::Turn(bool up) {
  _turn.Kill();
  _turn = Tween::Rotate(GetNode(), Vec3(0, 90, 0), animationTime).Then(this, [this, up] {
    if (face) face->ActivateIf(up);
    if (back) back->ActivateIf(!up);
    _turn = Tween::Rotate(GetNode(), Vec3(0), animationTime).Then(this, [this, up] {
      if (up) {
        // Comes after both halves, 0.6 seconds at the default time, so the comparison waits until
        // the picture is in full view.
        OnShowEnd(this);
      } else {
        OnHideEnd();
      }
    });
  });
}

// It grows over its neighbours as it fades, and takes no finger from then on: gone from sight at the top of the quilt,
// it would take the taps meant for what comes over it, the clock's win panel among them.
void Card::CurrentHideAnimation() {
  if (sortingGroup) {
    sortingGroup->order = kMatchedOrder;
    sortingGroup->catches = false;
  }
  // Disabled, not just locked: LockAll(false) runs right after a match and would otherwise bring
  // the card back into play.
  button->SetEnabled(false);
  Tween::Scale(GetNode(), kMatchedScale, kShowSeconds).Ease(Ease::InOutQuad);
  for (const Ref<engine::Image>& image : images) {
    if (image) Tween::Fade(image, 0, kShowSeconds).Ease(Ease::InOutQuad);
  }
}

void CardsSpawner::Init() {
  // Grows before dealing, so an authored 1 deals 2 pairs at first, then 3, then 4 and stays there.
  // An authored 4 or more never changes.
  if (numberOfPairs <= kMostPairsThatGrow) ++numberOfPairs;
  for (const Ref<Card>& card : _cards) {
    if (!card) continue;
    card->GetNode()->Deactivate();
    card->GetNode()->Destroy();
  }
  _cards.clear();
  // By now the old cards are gone, so too little data leaves the table empty and starts no reveal.
  if (static_cast<int>(cardData.size()) < numberOfPairs) {
    Log::Error("Недостаточно данных для указанного количества пар.");
    return;
  }
  // The first shuffle decides which pictures are used, as only the first `numberOfPairs` entries
  // are dealt. The second mixes the doubled cards: 3 pairs make 6 cards in 3 columns.
  ShuffleByKeys(cardData);
  std::vector<CardData> deal;
  for (int i = 0; i < numberOfPairs; ++i) deal.insert(deal.end(), 2, cardData[i]);
  ShuffleByKeys(deal);
  if (const Ref<engine::Layout> layout = cardsParent->Get<engine::Layout>()) {
    layout->columns = numberOfPairs;  // two rows
  }
  for (const CardData& data : deal) {
    const Ref<Card> card = MakeCopy(cardTemplate, cardsParent);
    card->Init(data.Index, data.Sprite);
    _cards.push_back(card);
  }
  RestartRoutine(_reveal, Reveal());
}

Routine CardsSpawner::Reveal() {
  // Walks a copy, because Init may clear `_cards` while this waits between two cards.
  for (const Ref<Card>& card : std::vector(_cards)) {
    if (card) card->ShowAnimation();
    co_await Seconds(kRevealStep);
  }
  // Eight cards bring this 1.6 seconds after the start. Raised before the unlocking, it lets a
  // listener attach to the new cards before the first tap can turn one.
  OnSpawnCompleted();
  for (const Ref<Card>& card : _cards) {
    if (card) card->InteractableUnlock();
  }
}

void CardsManager::Init() {
  _flippedCardCounter = 0;
  _countPairs = 0;
  _flippedCards.clear();
  for (const Ref<Card>& card : cardsSpawner->Cards()) {
    card->OnShowEnd.Add(this, &CardsManager::HandleCardFlipped);
    card->OnShowStart.Add(this, &CardsManager::CountFlippedCard);
  }
}

void CardsManager::LockAll(bool locked) {
  for (const Ref<Card>& card : cardsSpawner->Cards()) {
    if (!card) continue;
    if (locked) {
      card->InteractableLock();
    } else {
      card->InteractableUnlock();
    }
  }
}

void CardsManager::CountFlippedCard() {
  // Counts turns as they begin, while HandleCardFlipped sees them end. The second tap therefore
  // locks the whole deal at once, and no third card can join the two being compared.
  if (++_flippedCardCounter >= 2) LockAll(true);
}

void CardsManager::HandleCardFlipped(Ref<Card> card) {
  _flippedCards.push_back(card);
  if (_flippedCards.size() < 2) return;
  if (_flippedCards[0]->Index() == _flippedCards[1]->Index()) {
    CurrentPairs();
  } else {
    WrongPairs();
  }
}

void CardsManager::CurrentPairs() {
  Log::Info("Правильная пара");
  if (singleSoundComponent && findCorrectPairSound) singleSoundComponent->PlaySound(findCorrectPairSound);
  // Has to come before the unlocking, since it is what takes these two cards out of play.
  for (const Ref<Card>& card : _flippedCards) card->CurrentHideAnimation();
  LockAll(false);
  _flippedCards.clear();
  _flippedCardCounter = 0;
  // The count follows a second later, when the half-second fade is normally over, so the last pair
  // is gone from sight before the end is announced.
  Tween::After(this, kPairCountDelay, [this] { AllFindPairs(); }).RealTime();
}

void CardsManager::WrongPairs() {
  Log::Info("Неправильная пара");
  // The cards count as face down at once, so after the unlocking a tap during the turn back shows
  // the face again.
  for (const Ref<Card>& card : _flippedCards) card->HideFace();
  LockAll(false);
  _flippedCards.clear();
  _flippedCardCounter = 0;
}

void CardsManager::AllFindPairs() {
  // Equality lets the event go out once for a deal; Init sets the count back to zero.
  if (++_countPairs == cardsSpawner->NumberOfPairs()) OnAllFindPairs();
}

}  // namespace Game::Winter::FindPair
