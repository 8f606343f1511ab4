// The memory game's cards, their deals and the pairs that the child finds among them.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "toolkit/components/single_sound.h"

namespace Game::Winter::FindPair {

// A picture that goes on two cards of a deal.
struct CardData {
  RECORD(Index, Sprite);

  int Index = 0;  // two cards match when theirs are equal
  Asset<Picture> Sprite;
};

// Lies face down until tapped, turns edge-on, shows its picture and turns back; a matched one grows and fades.
class Card : public Component {
 public:
  AUTHORED(Card, Component, face, back, icon, button, animationTime, sortingGroup, images, singleSoundComponent,
           clickSound, showInSound, showUpSound, hideDownSound);
  BINDABLE(OnCardClicked);

  void Init(int index, Asset<Picture> sprite);  // small and locked, until it is revealed and unlocked
  void ShowAnimation();
  void OnCardClicked();
  void ShowFace();
  void HideFace();
  void CurrentHideAnimation();  // matched: out of play for the rest of the deal
  void InteractableLock() { button->SetInteractive(false); }
  void InteractableUnlock() { button->SetInteractive(true); }

  int Index() const { return _index; }
  bool IsFaceUp() const { return _isFaceUp; }
  bool Interactable() const { return button && button->IsEnabled(); }  // still in play
  Ref<engine::Button> GetButton() const { return button; }

  Event<> OnShowStart;
  Event<Ref<Card>> OnShowEnd;
  Event<> OnHideEnd;

 private:
  void OnCreated() override;
  void Turn(bool up);
  void Play(const Asset<engine::Sound>& clip);

  Ref<Node> face;
  Ref<Node> back;  // hidden while the face is up, so that a matched card fades as one picture, not face over back
  Ref<engine::Image> icon;
  Ref<engine::Button> button;
  float animationTime = 0.3f;  // each half of a turn
  Ref<engine::Canvas> sortingGroup;
  std::vector<Ref<engine::Image>> images;
  Ref<ConeGame::SingleSound> singleSoundComponent;
  Asset<engine::Sound> clickSound, showInSound, showUpSound, hideDownSound;
  int _index = 0;
  bool _isFaceUp = false;
  Tween _turn;
};

// Deals the cards: one pair more each deal up to four, each picture twice, shuffled, and shows them one by one.
class CardsSpawner : public Component {
 public:
  AUTHORED(CardsSpawner, Component, cardTemplate, cardData, cardsParent, numberOfPairs);

  static constexpr float kRevealStep = 0.2f;  // seconds a card

  void Init();

  int NumberOfPairs() const { return numberOfPairs; }
  const std::vector<Ref<Card>>& Cards() const { return _cards; }

  Event<> OnSpawnCompleted;  // raised while the cards are still locked

 private:
  Routine Reveal();

  Ref<Card> cardTemplate;
  std::vector<CardData> cardData;
  Ref<Node> cardsParent;
  int numberOfPairs = 5;
  std::vector<Ref<Card>> _cards;
  RoutineHandle _reveal;
};

// Compares the two cards that were turned: a pair goes away, two different ones turn back.
class CardsManager : public Component {
 public:
  AUTHORED(CardsManager, Component, cardsSpawner, singleSoundComponent, findCorrectPairSound);

  static constexpr float kPairCountDelay = 1;  // real seconds from the match to its count

  void Init();
  void CountFlippedCard();
  void HandleCardFlipped(Ref<Card> card);
  void CurrentPairs();
  void WrongPairs();
  void AllFindPairs();

  int PairsFound() const { return _countPairs; }

  Event<> OnAllFindPairs;

 private:
  void LockAll(bool locked);

  Ref<CardsSpawner> cardsSpawner;
  Ref<ConeGame::SingleSound> singleSoundComponent;
  Asset<engine::Sound> findCorrectPairSound;
  std::vector<Ref<Card>> _flippedCards;
  int _flippedCardCounter = 0;
  int _countPairs = 0;
};

}  // namespace Game::Winter::FindPair
