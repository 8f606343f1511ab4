// The paint bottles of the shelves: a bottle is dragged from slot to slot of its own shelf, and the shelf tells when
// its bottles read in the order of their colours, from either end.
#pragma once

#include "engine/input/finger_events.h"
#include "engine/prelude.h"

namespace engine {
class Camera;
class Collider;
class Particles;
class Sprite;
class WorldText;
}  // namespace engine

namespace ColorsInOrder {

// A bottle's place in the order of colours, and the number on it that flashes as a hint.
class BottleController : public Component {
 public:
  AUTHORED(BottleController, Component, index, spriteRenderer, textHint);

  static constexpr float kHintBlinkSeconds = 0.5f;
  static constexpr int kHintBlinks = 5;

  int Index() const { return index; }
  void HideHint();
  void ShowHint();
  void UpLayer();
  void BackLayer();
  void SetOrder(int order);

 private:
  void OnCreated() override { HideHint(); }

  int index = 0;  // equal ranks may stand either way round
  Ref<Sprite> spriteRenderer;
  Ref<WorldText> textHint;
};

// Follows the finger that took it. One bottle is carried at a time: while one is, the others do not lift, and only
// the finger that took it moves it and drops it.
class BottleMovementController : public Component, public DragListener {
 public:
  AUTHORED(BottleMovementController, Component, offset, coll, mainCamera, bottleController);

  static constexpr float kBackSeconds = 0.2f, kSecondsPerUnit = 0.2f;

  // The bottle carried last; a shelf that takes it leaves it here.
  static inline Ref<BottleMovementController> BottleItem;
  // The bottle that this finger carries now, if any.
  static Ref<BottleMovementController> CarriedBy(int finger);

  Event<> startDrag, endDrag;

  void MoveOnTargetPos(Ref<Node> target);
  void EnableCollider(bool enable);
  void EnableMovement(bool enable) { canMove = enable; }
  void SetFinish() { finish = true; }
  bool CanMove() const { return canMove; }
  Ref<BottleController> Bottle() const { return bottleController; }

 private:
  void OnCreated() override;
  void OnDisabled() override;
  void OnDragBegin(const FingerEvent& event) override;
  void OnDrag(const FingerEvent& event) override;
  void OnDragEnd(const FingerEvent& event) override;
  void Arrived();

  static inline Ref<BottleMovementController> _carried;
  static inline int _carryingFinger = -1;

  Vec2 offset;  // from the finger to the bottle, y downwards
  Ref<Collider> coll;
  Ref<Camera> mainCamera;
  Ref<BottleController> bottleController;
  Ref<Node> startParent;
  Vec3 startPosition;
  bool canMove = true;
  bool finish = false;
};

// The bottles' drawing order: later in the list is drawn over earlier.
class BottlesImagesOrdersSorter : public Component {
 public:
  AUTHORED(BottlesImagesOrdersSorter, Component);

  void SortList(const std::vector<Ref<Node>>& listBottlesToSort);
};

class BottlesOrderChecker : public Component {
 public:
  AUTHORED(BottlesOrderChecker, Component);

  // Whether the bottles, slot by slot, rise or fall in rank.
  bool CheckList(const std::vector<Ref<Node>>& listBottlesToCheck);
  static bool CompareTwoLists(const std::vector<Ref<BottleController>>& a, const std::vector<Ref<BottleController>>& b);

 private:
  std::vector<Ref<BottleController>> checkedList;
};

struct IBottlesLiningUpAnnunciator {
  Event<> ordered;
};

// One shelf: the zone that takes its own bottles, the slots they stand in, and its hints.
class BottlesLiningUpController : public Component, public DropListener, public IBottlesLiningUpAnnunciator {
 public:
  AUTHORED(BottlesLiningUpController, Component, orderedChecker, imagesOrdersSorter, bottlesHolder, posesHolder, coll,
           finalParticle);

  static constexpr int kMistakesBeforeHint = 3;

  void EnableCollider(bool enable);
  void ShowHints();
  void HideHints();
  bool IsOrdered() const { return isOrdered; }
  // The bottles, slot by slot.
  const std::vector<Ref<Node>>& Bottles() const { return listBottles; }

  void CheckAuthoring() override;

 private:
  void OnCreated() override;
  void OnDrop(const FingerEvent& event) override;
  void OnOrdered();
  Ref<Node> NearestPose(Vec3 position) const;
  void LineUp(size_t from, size_t to);

  Ref<BottlesOrderChecker> orderedChecker;
  Ref<BottlesImagesOrdersSorter> imagesOrdersSorter;
  Ref<Node> bottlesHolder, posesHolder;
  Ref<Collider> coll;
  Ref<Particles> finalParticle;

  std::vector<Ref<Node>> listBottlesPoses, listBottles;
  int mistakesCounter = 0;
  bool isOrdered = false;
};

}  // namespace ColorsInOrder
