// An item that a finger carries about and drops on places, a doll's hands among them. It is at home, on a finger or on
// a place; a drop that no place accepts sends it home. Its node needs a collider and a SortGroup.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/render/sorting.h"
#include "hub/items/activity.h"
#include "hub/location/location_controller.h"

namespace Location {

class MovableActivity : public Activity, public IDragHitPriority {
 public:
  AUTHORED(MovableActivity, Activity, indexDarg, posCenter, IsCanMove);

  static constexpr float kSecondsPerUnit = 0.02f;  // of every glide

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  int HitIndexDrag() const override { return indexDarg; }

  // Every item hears every touch.
  virtual void OnDragStart();
  virtual void OnDrag();
  virtual void OnDragEnd();
  // Takes where it is now for its home.
  virtual void Initialize();
  virtual void PlayStartDragSound();
  virtual void PlayEndDragSound();
  virtual void ClampPosition();
  virtual void BackOnStart();

  void TryToSetTaker();
  void TryToBreakTaker();
  // For an item that is a place too: sends home what stands on it.
  void TryToBreakActivity();
  // The place under the finger that takes it, if any.
  Ref<ActivityTaker> FindDropPlace();

  Tween MoveOnPosition(Vec3 worldPosition);
  Tween MoveOnLocalPosition(Vec3 localPosition);
  // Brings `posCenter` to where its pivot is.
  void CenteredPosition();
  // For items made after the club has announced its limits.
  void InitilizeLimitPositions(Ref<ILocationPositionsLimitter> limitter);
  void ChangeXmaxForTutorial(float xmax) { limits.max.x = xmax; }

  void ChangeHitPriority(int index) { indexDarg = index; }
  void BackHitPriority() { indexDarg = startDragIndex; }
  void PostEventStartDrag();
  void PostEventEndDrag() { endDrag(this); }

  void ChangeLayer(SortingLayer layer);
  void UpLayerForDrag() { ChangeLayer(SortingLayer::Pick); }
  void BackLayer() { ChangeLayer(backLayer); }
  void ChangeSortingOrder(int order) { sortingGroup->order = order; }
  void BackSortingOrder() { ChangeSortingOrder(startOrder); }
  void ResetRotation() { GetNode()->SetLocalAngles({}); }
  void BackRotation() { GetNode()->SetAngles(startRotation); }

  void CheckAuthoring() override;

  static inline Event<Ref<Activity>> startDrag, endDrag;
  Event<> onStartDrag;
  Event<> onStartPosition;  // a glide has arrived

  int indexDarg = 0;    // who wins a touch: 1 is a doll's
  Ref<Node> posCenter;  // a child by which it hangs on the finger; optional
  bool IsCanMove = true;

  Ref<ActivityTaker> currentTaker;
  Ref<ActivityTaker> startTaker;  // its home place, for the subclasses that have one
  Vec3 startPosition;
  Ref<Node> startParent;
  Rect limits;  // of a drag
  bool isStandedOnTaker = false, isOnDraging = false;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override { Initialize(); }

  // Takes the place without jumping onto its spot.
  void StayWhereDropped(Ref<ActivityTaker> taker);
  // For an item that a doll shows as a prop while she has it.
  void ShowAndEnable(bool on);
  float CenterHeight() const { return posCenter ? posCenter->LocalPosition().y : 0; }

  Ref<SortGroup> sortingGroup;
  SortingLayer backLayer = SortingLayer::Default;
  Vec3 startRotation;
  int startOrder = 0, startDragIndex = 0;
};

// Passes touches and the club's limits on to every enabled movable item, so that each is raised only once.
class MovableActivityListenerContainer {
 public:
  static void AddListener(Ref<MovableActivity> item);
  static void RemoveListener(Ref<MovableActivity> item) { std::erase(_items, item); }

 private:
  static void Subscribe();
  static void Tell(void (MovableActivity::*handler)());

  static inline std::vector<Ref<MovableActivity>> _items;
  static inline bool _isInitialized = false;
};

}  // namespace Location
