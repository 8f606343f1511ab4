// What shuts a room off: the blocker that swallows taps while the Play button is up, and the sign of a room that must
// be paid for.
#pragma once

#include "gameflow/currencies/resource_billing.h"
#include "hub/location/touch_checker.h"
#include "model/location_type.h"
#include "model/scenes.h"

namespace engine {
class WorldText;
}

namespace Location {

class RoomBlockerController : public Component, public ITapHitPriority {
 public:
  AUTHORED(RoomBlockerController, Component, _indexTap);

  int HitIndexTap() const override { return _indexTap; }

 private:
  int _indexTap = 0;  // below that of the doll on the entry point
};

class RoomBlockerActivator : public Subscriber {
 public:
  AUTHORED(RoomBlockerActivator, Subscriber, _roomBlocker);

 private:
  void OnEnabled() override;

  Ref<Node> _roomBlocker;
};

// The first tap that the player can afford opens the room for this visit; after that a tap leads into it.
class RoomEnterController : public Subscriber, public ITapHitPriority {
 public:
  AUTHORED(RoomEnterController, Subscriber, _indexTap, _scene, _priceText, _panel, _playButton, _price,
           _resourceBilling, _active);
  BINDABLE(ShowPanel, Activate, EnterSuccess, EnterFailure);

  int HitIndexTap() const override { return _indexTap; }
  void ShowPanel(bool show);
  void Activate(bool activate);
  void EnterSuccess();
  void EnterFailure() { ShowPanel(false); }

 private:
  void OnEnabled() override { Listen(TouchChecker::endTap, &RoomEnterController::OnTouchUp); }
  void OnFirstFrame() override;
  void OnTouchUp();
  void GoToScene();

  int _indexTap = 0;
  Scenes _scene = Scenes::None;
  Ref<WorldText> _priceText;
  Ref<Node> _panel, _playButton, _price;
  Ref<ResourceBilling> _resourceBilling;
  bool _active = false, _panelShowed = false;
  float _playButtonStartPos = 0;
};

// Beside a RoomEnterController: announces that its room was paid for, and opens it when told to.
class RoomEnterActivator : public Subscriber {
 public:
  AUTHORED(RoomEnterActivator, Subscriber, _type);

  void Activate() { activate(_type); }

  static inline Event<CabinetType> activate;

 private:
  void OnEnabled() override;

  CabinetType _type = CabinetType::NONE;
};

// Lists the rooms that were paid for, and opens every sign of each.
class RoomsActivationController : public Subscriber {
 public:
  AUTHORED(RoomsActivationController, Subscriber);

  const std::vector<CabinetType>& GetActiveCabinets() const { return _activeCabinetsList; }
  bool IsCabinetActive(CabinetType type) const { return std::ranges::count(_activeCabinetsList, type) > 0; }

  static inline Event<CabinetType> onOpen;

 private:
  void OnEnabled() override;

  std::vector<CabinetType> _activeCabinetsList;
};

}  // namespace Location
