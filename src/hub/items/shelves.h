// Shelves and cupboards keep their items in slots. An item dropped on a taken slot changes places with the one there.
#pragma once

#include "engine/render/drawable.h"
#include "hub/items/activity_taker.h"
#include "hub/items/movable_activity.h"

namespace Location {

struct IItemShelfControl {
  virtual ~IItemShelfControl() = default;

  // It cannot be touched on the way, and the slot becomes its home.
  virtual void MoveOnTargetPos(Ref<Node> target, float delay) = 0;
  virtual void ResetPos() = 0;
  virtual void SetStartPosition(Vec3 startPos) = 0;
  virtual void SetRotation(Vec3 rot) = 0;
  virtual bool IsTouchable() const = 0;
};

// The base of items that can be lined up in slots.
class SlotActivity : public MovableActivity, public IItemShelfControl {
 public:
  AUTHORED(SlotActivity, MovableActivity, needMask);

  void MoveOnTargetPos(Ref<Node> target, float delay) override;
  void ResetPos() override { MoveOnPosition(startPosition); }
  void SetStartPosition(Vec3 startPos) override { startPosition = startPos; }
  void SetRotation(Vec3 rot) override { GetNode()->SetLocalAngles(rot); }
  bool IsTouchable() const override { return IsColliderEnabled(); }
  void EnableMovement(bool enable) { IsCanMove = enable; }
  void SetMaskInteraction(Masking mode);
  void OnDragStart() override;

  bool needMask = false;  // at home it shows only inside a mask

 protected:
  void OnCreated() override;
};

class ItemShelfActivity : public SlotActivity {
 public:
  AUTHORED(ItemShelfActivity, SlotActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
};

class ItemCupboardActivity : public ItemShelfActivity {
 public:
  AUTHORED(ItemCupboardActivity, ItemShelfActivity);

  ItemCupboardActivity() { needMask = true; }
};

// An item that hides while a doll has it, since she shows it as a prop: the cup that she holds up with joy.
class RewardActivity : public SlotActivity {
 public:
  AUTHORED(RewardActivity, SlotActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
};

// A slot.
class ItemPosition : public Component {
 public:
  AUTHORED(ItemPosition, Component, Item);

  Ref<Node> Item;
};

// What shelves and cupboards share.
class SlotsController : public Subscriber {
 public:
  AUTHORED(SlotsController, Subscriber, takerComponent, itemsHolder, posesHolder, coll);

  void OnDrop(Ref<Activity> item);
  void EnableCollider(bool enable);
  // The slot of that item; of none, the first that is empty.
  Ref<ItemPosition> TryToFindOldPosition(Ref<Node> item) const;
  Ref<ItemPosition> FindFreePosition() const { return TryToFindOldPosition(nullptr); }
  void FreePosition(Ref<Node> item);
  Ref<Node> FreePosition();  // the first that is taken; gives its item
  Ref<ItemPosition> GetNearestPos(Ref<Node> target) const;

 protected:
  void OnFirstFrame() override;

  Ref<ActivityTaker> takerComponent;
  Ref<Node> itemsHolder;
  Ref<Node> posesHolder;            // left out, there is a slot wherever an item stands
  std::vector<Ref<Collider>> coll;  // switched off at the start
  std::vector<Ref<ItemPosition>> listItemsPoses;
  std::vector<Ref<Node>> listItems;  // those that it began with

 private:
  void MakeSlots();
  void LiningUpItems(Ref<ItemPosition> wanted, Ref<Node> item);
};

// It takes back only its own items, and can be dropped on only while one of them is carried.
class ShelfItemsHolderController : public SlotsController {
 public:
  AUTHORED(ShelfItemsHolderController, SlotsController);

  bool IsItemFromThatHolder(Ref<Node> item) const { return IsListed(listItems, item); }
  bool IsNeedActivityType(Ref<Activity> item) const {
    return IsListed(takerComponent->activitiesTypes, item->activityType);
  }

 private:
  void OnEnabled() override;
  void OnCarry(Ref<Activity> item, bool carried);
};

// It takes anything that it has room for, and forgets what is taken elsewhere.
class CupboardController : public SlotsController {
 public:
  AUTHORED(CupboardController, SlotsController);

 private:
  void OnEnabled() override;

  Ref<ActivityTaker> _forCompare;  // where the last item to be lifted stood
};

class ShelfItemsHolderTaker : public ActivityTaker {
 public:
  AUTHORED(ShelfItemsHolderTaker, ActivityTaker, holderController);

  bool IsCanUsed(Ref<Node> target) override { return holderController->IsItemFromThatHolder(target); }
  void SetActivity(Ref<Activity> item) override { Accept(item); }
  void Action(Ref<Activity> item) override { holderController->OnDrop(item); }

  Ref<ShelfItemsHolderController> holderController;
};

class CupboardTaker : public ActivityTaker {
 public:
  AUTHORED(CupboardTaker, ActivityTaker, controller);

  bool IsCanUsed(Ref<Node> target) override {
    return controller->FindFreePosition() || controller->TryToFindOldPosition(target);
  }
  void SetActivity(Ref<Activity> item) override { Accept(item); }
  void Action(Ref<Activity> item) override { controller->OnDrop(item); }

  Ref<CupboardController> controller;
};

}  // namespace Location
