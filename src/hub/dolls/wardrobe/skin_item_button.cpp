/*
 * Passes a click on a wardrobe piece to the button's own listeners, then, through one event shared
 * by all these buttons, lets the pieces of its kind settle which of them looks selected.
 */
#include "hub/dolls/wardrobe/skin_item_button.h"

#include "model/character_skin.h"

REGISTER(SkinItemButton);

void SkinItemButton::OnCreated() {
  _selectable = _state->Get<UISelect::ISelectable>();
  _onSucceededClick.Add(this, &SkinItemButton::FollowChoice);
}

void SkinItemButton::Button_OnClick() {
  if (_selectable->IsSelected()) return;
  OnSucceededClick(_itemType, _skin);
  _onSucceededClick(this);
}

void SkinItemButton::Highlight() {
  if (!_selectable->IsSelected()) _onSucceededClick(this);
}

void SkinItemButton::SetActiveIfNotHidden(bool value) {
  // A hidden piece refuses only to be shown; a call with false still goes through.
  if (value && _isHidden) return;
  if (value && _skin.find(kNoSkin) != std::string::npos) GetNode()->SetSiblingIndex(0);
  if (value && _resourceBilling->ResourceType() != ResourceType::Diamonds) GetNode()->SetSiblingIndex(1);
  GetNode()->ActivateIf(value);
}

void SkinItemButton::SetHiddenState() {
  _isHidden = true;
  GetNode()->Deactivate();
}

void SkinItemButton::FollowChoice(Ref<SkinItemButton> chosen) {
  // The event also reaches the buttons of other kinds, whose own choice must stay.
  if (chosen->_itemType == _itemType) _selectable->SetSelected(chosen == this);
}
