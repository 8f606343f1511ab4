/*
 * Finds a doll's room by comparing her x with the span of each room, and announces a change of
 * room or her coming to the front edge of the floor. Apart from that, local collectors list the
 * usable nodes below them when they are created, and the global one merges those lists on its
 * first frame and announces items and places separately. The last component puts siblings back in
 * order of height whenever that order is broken.
 */
#include "hub/location/cabinets.h"

#include "hub/location/personage/personage.h"

namespace Location {

REGISTER(Room);
REGISTER(CabinetsPositionChecker);
REGISTER(CabinetChangerStateController);
REGISTER(LocalActivitiesAndTakersCollector);
REGISTER(GlobalActivitiesAndTakersCollector);
REGISTER(SurfaceSortOrder);

CabinetType Room::Around(Ref<Node> node) {
  // Rooms whose node is switched off are found too, so the answer does not change when a room is
  // hidden.
  const auto room = node->FindAbove<Room>(Inactive::Include);
  return room ? room->cabinetType : CabinetType::NONE;
}

CabinetData Room::Extent() const {
  const float x = GetNode()->Position().x;
  return {cabinetType, x + width / 2, x - width / 2};
}

void CabinetsPositionChecker::OnCreated() { _doll = Get<PersonageController>(); }

void CabinetsPositionChecker::CheckFirstCabinetByPosition(Vec2 pos) {
  // The spans are taken once and then kept, so a room that moves or appears later is not noticed.
  if (_sceneCabinetsData.empty()) {
    for (const Ref<Room>& room : World::FindAll<Room>()) _sceneCabinetsData.push_back(room->Extent());
  }
  _cabinetTypeIn = RoomAt(pos.x);
  _initialized = true;
}

CabinetType CabinetsPositionChecker::RoomAt(float x) const {
  for (const CabinetData& room : _sceneCabinetsData) {
    // Both bounds are exclusive. A room 30 wide at x 0 spans -15 to 15, and a doll at exactly 15
    // is not in it.
    if (room.posxMin < x && x < room.posxMax) return room.cabinetType;
  }
  return _cabinetTypeIn;
}

void CabinetsPositionChecker::OnFrame() {
  const bool dragged = _doll->IsOnDraging();
  if (_initialized && (dragged || _doll->MovementController()->isMoving)) {
    const CabinetType room = RoomAt(GetNode()->Position().x);
    // The new room is stored before the event is raised, so a listener that asks CabinetTypeIn
    // gets the new one.
    if (std::exchange(_cabinetTypeIn, room) != room) cabinetChanged(room);
  }
  if (dragged) CheckDownPosition();
}

void CabinetsPositionChecker::CheckDownPosition() {
  // With a limit of -5 and a tolerance of 0.5, a doll at y -4.6 is down, since -5.1 is not above
  // -5, while one at -4.4 is not.
  const bool down = GetNode()->Position().y - _offsetYTolerance <= _positionsLimitter->YPersonageMIN();
  if (std::exchange(_inDownPosition, down) == down) return;
  down ? onEnterDownPosition() : onExitDownPosition();
  down ? _doll->ChangeParametrsInBackToPanel() : _doll->ChangeParametrsInBackFromPanel();
  Log::Info("{}", down ? "DOWN_POS" : "UP_POS");
}

void CabinetChangerStateController::OnCabinetChanged(CabinetType cabinetType) {
  const auto doll = Get<PersonageController>();
  if (cabinetType == CabinetType::TENNIS && doll->TakerComponent()->TryToFindActivity(ActivityType::BOWLING_SHOES)) {
    doll->BreakAllActivities();
  }
}

void LocalActivitiesAndTakersCollector::Collect(Ref<Node> node) {
  // An inactive node ends the walk here, so nothing below it is listed either.
  if (!node->IsSelfActive()) return;
  const auto item = node->Get<Activity>();
  const auto place = node->Get<ActivityTaker>();
  // An Activity decides alone. The node's ActivityTaker is asked only when there is no Activity.
  if (item ? item->IsForAvatarUsed() : place && place->IsForAvatarUsed()) activitiesAndTakersList.push_back(node);
  for (const Ref<Node>& child : node->Children()) Collect(child);
}

void GlobalActivitiesAndTakersCollector::OnFirstFrame() {
  std::vector<Ref<Activity>> items;
  std::vector<Ref<ActivityTaker>> places;
  for (const auto& collector : _localCollectors) {
    for (const Ref<Node>& node : collector->activitiesAndTakersList) {
      // The lists were made earlier, at creation, so a reference may be null by now.
      if (!node) continue;
      const auto item = node->Get<Activity>();
      const auto place = node->Get<ActivityTaker>();
      if (item && item->IsForAvatarUsed()) items.push_back(item);
      if (place && place->IsForAvatarUsed() && place->takerType != TakerType::FLOOR) places.push_back(place);
    }
  }
  activitiesCollected(items);
  takersCollected(places);
}

void SurfaceSortOrder::AddTransform(Ref<Node> obj) {
  if (!IsListed(_transformsOnSurface, obj)) _transformsOnSurface.push_back(obj);
}

void SurfaceSortOrder::OnFrame() {
  std::erase(_transformsOnSurface, Ref<Node>());
  // Depth is the negated y: nodes at y 3 and y 1 get -3 and -1, so the higher one comes first and
  // is drawn behind.
  const auto depth = [](const Ref<Node>& node) { return -node->Position().y; };
  if (std::ranges::is_sorted(_transformsOnSurface, {}, depth)) return;
  // A stable sort lets nodes of equal height keep their order instead of changing places.
  std::ranges::stable_sort(_transformsOnSurface, {}, depth);
  for (int index = 0; const Ref<Node>& node : _transformsOnSurface) node->SetSiblingIndex(index++);
}

}  // namespace Location
