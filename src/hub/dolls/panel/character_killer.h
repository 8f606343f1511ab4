// Deleting an avatar: a tap on her card shows a button, the button asks, and a yes removes every trace of her.
#pragma once

#include "engine/ui/button.h"
#include "model/character.h"
#include "toolkit/patterns/subscriber.h"

class AskPanel;

namespace Game::BottomPanel {

class LoadDollManager;

class DollTapHandler : public Subscriber, public ClickListener {
 public:
  AUTHORED(DollTapHandler, Subscriber, _removeButton);

  void Initialize(Character character) { _character = character; }
  void OnClick(const FingerEvent& event) override;
  void Kill() { OnKill(); }

  Event<> OnKill;
  static inline Event<Ref<DollTapHandler>> ActivateButton;

 private:
  void OnCreated() override { _removeButton->clicked.Add(this, &DollTapHandler::Kill); }
  void OnEnabled() override;

  Ref<Button> _removeButton;
  Character _character{};
};

}  // namespace Game::BottomPanel

namespace Game::Characters_UI::Scripts {

class CharacterContainer;

class CharacterKiller : public Component {
 public:
  AUTHORED(CharacterKiller, Component, _loadDollManager, _askPanel);

  void AskToKill(Ref<CharacterContainer> card);

 private:
  void RemoveDollFromSaves();

  Ref<BottomPanel::LoadDollManager> _loadDollManager;
  Ref<AskPanel> _askPanel;
  Ref<CharacterContainer> _characterForKill;
};

}  // namespace Game::Characters_UI::Scripts
