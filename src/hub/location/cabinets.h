// A club is cut along x into rooms. These say which room a doll is in, and which things in the rooms may be wished for.
#pragma once

#include "hub/location/location_controller.h"
#include "model/location_type.h"

namespace Location {

class Activity;
class ActivityTaker;
class PersonageController;

struct CabinetData {
  RECORD(cabinetType, posxMax, posxMin);

  CabinetType cabinetType = CabinetType::NONE;
  float posxMax = 0, posxMin = 0;
};

// A room, centred on its node. The items and places below it belong to it unless they say otherwise.
class Room : public Component {
 public:
  AUTHORED(Room, Component, cabinetType, width);

  static CabinetType Around(Ref<Node> node);
  CabinetData Extent() const;

  CabinetType cabinetType = CabinetType::NONE;
  float width = 30;
};

// Follows a doll from room to room, and tells when a drag holds her over the doll panel.
class CabinetsPositionChecker : public Component {
 public:
  AUTHORED(CabinetsPositionChecker, Component, _offsetYTolerance, _sceneCabinetsData);

  void InitializePositionLimitter(Ref<ILocationPositionsLimitter> limitter) { _positionsLimitter = limitter; }
  // Without a list of her own she goes by the scene's rooms. Nothing is announced.
  void CheckFirstCabinetByPosition(Vec2 pos);
  void ResetValues() { _inDownPosition = false; }
  CabinetType CabinetTypeIn() const { return _cabinetTypeIn; }
  bool InDownPosition() const { return _inDownPosition; }

  static inline Event<> onEnterDownPosition, onExitDownPosition;
  Event<CabinetType> cabinetChanged;

 private:
  void OnCreated() override;
  void OnFrame() override;
  // Between rooms she counts as still in the last.
  CabinetType RoomAt(float x) const;
  void CheckDownPosition();

  float _offsetYTolerance = 0;                  // how far below her feet is tested against the front of the floor
  std::vector<CabinetData> _sceneCabinetsData;  // of two that overlap, the first counts

  Ref<PersonageController> _doll;
  Ref<ILocationPositionsLimitter> _positionsLimitter;
  CabinetType _cabinetTypeIn = CabinetType::NONE;
  bool _initialized = false, _inDownPosition = false;
};

// Takes from a doll what does not belong in the room that she enters.
class CabinetChangerStateController : public Component {
 public:
  AUTHORED(CabinetChangerStateController, Component);

  void OnCabinetChanged(CabinetType cabinetType);
};

// Lists the active items and places below it that dolls may wish for.
class LocalActivitiesAndTakersCollector : public Component {
 public:
  AUTHORED(LocalActivitiesAndTakersCollector, Component);

  std::vector<Ref<Node>> activitiesAndTakersList;

 private:
  void OnCreated() override { Collect(GetNode()); }
  void Collect(Ref<Node> node);
};

// Announces them all, once, before the first frame.
class GlobalActivitiesAndTakersCollector : public Component {
 public:
  AUTHORED(GlobalActivitiesAndTakersCollector, Component, _localCollectors);

  static inline Event<const std::vector<Ref<Activity>>&> activitiesCollected;
  static inline Event<const std::vector<Ref<ActivityTaker>>&> takersCollected;

 private:
  void OnFirstFrame() override;

  std::vector<Ref<LocalActivitiesAndTakersCollector>> _localCollectors;
};

// Keeps what lies on a surface in order: the lower on the screen, the later among its siblings, and so in front.
class SurfaceSortOrder : public Component {
 public:
  AUTHORED(SurfaceSortOrder, Component);

  void AddTransform(Ref<Node> obj);
  void RemoveTransform(Ref<Node> obj) { std::erase(_transformsOnSurface, obj); }

 private:
  void OnFirstFrame() override { _transformsOnSurface = GetNode()->Children(); }
  void OnFrame() override;

  std::vector<Ref<Node>> _transformsOnSurface;
};

}  // namespace Location
