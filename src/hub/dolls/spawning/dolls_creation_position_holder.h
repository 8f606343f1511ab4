// The spawn points of a club, and the area in which dolls are put when those run out.
#pragma once

#include "hub/location/location_controller.h"
#include "toolkit/patterns/subscriber.h"

namespace Location {

class DollsCreationPositionHolder : public Subscriber {
 public:
  AUTHORED(DollsCreationPositionHolder, Subscriber, positionsHolder);

  static Ref<DollsCreationPositionHolder> Instance() { return instance; }

  void Initialize(Ref<ILocationPositionsLimitter> limitter) { positionsLimitter = limitter; }
  void Load();
  void ChangeMaxXposition(float posX) { _area.max.x = posX; }
  void ChangeMinXposition(float posX) { _area.min.x = posX; }
  void ChangeMaxYposition(float posY) { _area.max.y = posY; }
  void ChangeMinYposition(float posY) { _area.min.y = posY; }

  bool IsHasPositions() const { return !positionsList.empty(); }
  // Each point is given once. Then come points of the floor clear of the games, as far from the others as may be.
  Vec3 GetFreePosition();
  Vec3 RandomPointInBounds() const { return WithZ(RandomPointIn(_area)); }
  // About there on the floor, or beside the game that is played there.
  Vec3 GetNearPosition(Vec2 target) const;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void LoadPositions();  // the children of the holder, free, in child order

  static inline Ref<DollsCreationPositionHolder> instance;

  Ref<Node> positionsHolder;  // its children are the points; optional
  std::vector<Vec2> positionsList;
  size_t _used = 0;
  Ref<ILocationPositionsLimitter> positionsLimitter;
  Rect _area;
};

}  // namespace Location
