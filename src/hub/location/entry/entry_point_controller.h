// The way from a club into a room's game, and the way back. A doll set on an entry point is recorded in
// CharacterTransferInfo, and the Play button appears; when the club next opens, the camera and she are there again.
#pragma once

#include "gameflow/currencies/resource_billing.h"
#include "model/actions_types.h"
#include "model/location_type.h"
#include "toolkit/patterns/subscriber.h"

namespace Location {

class PersonageController;

class EntryPointController : public Subscriber {
 public:
  AUTHORED(EntryPointController, Subscriber, location, nextCabinet, position, playButtonPosition, objectsToHide,
           resourceBilling);

  void Entry(Ref<PersonageController> player);
  void Exit();
  void SetNextCabinet(CabinetType cabinet) { nextCabinet = cabinet; }
  int Price() const { return resourceBilling ? resourceBilling->Price() : 0; }  // never charged

  // The club, the room, the button's point, the doll and the price.
  static inline Event<LocationType, CabinetType, Ref<Node>, Ref<PersonageController>, Ref<ResourceBilling>>
      onEntryPoint;
  static inline Event<> onPointEntry, outPointEntry;

  LocationType location = LocationType::NONE;   // left out, it is the club whose scene this is
  CabinetType nextCabinet = CabinetType::NONE;  // left out, it is the Room that it stands in
  PersonagePosition position = PersonagePosition::STAY;
  Ref<Node> playButtonPosition;          // also where she comes back
  std::vector<Ref<Node>> objectsToHide;  // while she stands on it
  Ref<ResourceBilling> resourceBilling;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void ShowObjects(bool show);
  void OpenFor(Ref<PersonageController> doll, bool open);
};

class BackToLocationController : public Component {
 public:
  AUTHORED(BackToLocationController, Component, _defaultPosition);

  // In this order, once the club's dolls are there.
  void FocusOnLastCabinet();
  void SetPersonageOnPosition();
  // Whether a doll came back from one of this club's rooms, to her mat.
  bool BroughtADollBack() const { return _backPosition && _backPosition != _defaultPosition; }

  static inline Event<LocationType, Vec3> onBackToCabinet;

 private:
  Ref<Node> FindBackPosition() const;

  Ref<Node> _defaultPosition, _backPosition;
};

}  // namespace Location
