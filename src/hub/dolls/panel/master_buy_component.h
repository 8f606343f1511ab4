// The price tag of a ready-made doll's card. Until she is unlocked, her figure cannot be dragged out.
#pragma once

#include "gameflow/currencies/resource_billing.h"
#include "hub/dolls/panel/doll_drag_manager.h"
#include "model/character.h"

namespace Game::Characters_UI::Scripts {

class MasterBuyComponent : public Component {
 public:
  AUTHORED(MasterBuyComponent, Component, _resourceBilling, _price, _dollDragManager);
  BINDABLE(Buy);

  void Initialize(Character character);
  bool IsUnlocked() const;
  void Buy();
  void ForceUnlock();

  Event<> OnUnlocked;

 private:
  void OnCreated() override;

  Ref<ResourceBilling> _resourceBilling;
  Ref<Node> _price;
  Ref<BottomPanel::DollDragManager> _dollDragManager;
  Character _character{};
};

}  // namespace Game::Characters_UI::Scripts
