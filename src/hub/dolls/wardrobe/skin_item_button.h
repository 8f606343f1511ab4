// The button of one wardrobe piece, on the creation screen and in the fitting room. Its content item deals with the
// price. Of each kind, at most one looks selected. Pieces are made from hub/dolls/free_piece and paid_piece.
#pragma once

#include "gameflow/currencies/resource_billing.h"
#include "model/slot.h"
#include "toolkit/widgets/selection.h"

class SkinItemButton : public Component {
 public:
  AUTHORED(SkinItemButton, Component, _itemType, _skin, _state, _isHidden, _resourceBilling);
  BINDABLE(Button_OnClick, Highlight);

  ::ItemType ItemType() const { return _itemType; }
  const std::string& Skin() const { return _skin; }
  int Price() const { return _resourceBilling ? _resourceBilling->Price() : 0; }

  void Button_OnClick();
  void Highlight();  // looks selected, without dressing anyone
  // Showing it also sorts it: "nothing" comes first, and what costs a seasonal currency second.
  void SetActiveIfNotHidden(bool value);
  void SetHiddenState();  // for good

  Event<::ItemType, const std::string&> OnSucceededClick;

 private:
  void OnCreated() override;
  void OnEnabled() override { _selectable->SetSelected(false); }
  void FollowChoice(Ref<SkinItemButton> chosen);

  static inline Event<Ref<SkinItemButton>> _onSucceededClick;

  ::ItemType _itemType{};
  std::string _skin;
  Ref<Node> _state;
  Ref<UISelect::ISelectable> _selectable;
  bool _isHidden = false;
  Ref<ResourceBilling> _resourceBilling;
};
