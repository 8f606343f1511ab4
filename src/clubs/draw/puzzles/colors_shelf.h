// The colours-in-order shelf: its jars change places as on any shelf, and when they read from one end to the other in
// the order of their colours, rising or falling, the shelf pays once a visit.
#pragma once

#include "clubs/draw/items/small_items.h"

namespace Location::DrawClub {

class ItemColorsInOrderActivity : public ShelvedActivity {
 public:
  AUTHORED(ItemColorsInOrderActivity, ShelvedActivity, orderIndex);

  int OrderIndex() const { return orderIndex; }

 private:
  TakerType Shelf() const override { return TakerType::COLORS_IN_ORDER_ITEMS_SHELF_HOLDER; }

  int orderIndex = 0;  // its place in the order of colours
};

class ColorsInOrderShelfItemsHolderController : public ShelfItemsHolderController {
 public:
  AUTHORED(ColorsInOrderShelfItemsHolderController, ShelfItemsHolderController);

  static constexpr int kReward = 5;

  // Swaps it into the nearest slot, then tests the order: also when nothing changed.
  void OnDrop(Ref<Activity> item);
  // Every slot holds one of its jars, and their colours never fall, or never rise.
  bool CheckList() const;
  bool IsOrdered() const { return ordered; }

 private:
  void OnOrdered();

  bool ordered = false;  // paid, for the rest of the visit
};

class ColorsInOrderShelfItemsTaker : public ActivityTaker {
 public:
  AUTHORED(ColorsInOrderShelfItemsTaker, ActivityTaker, holderController);

  bool IsCanUsed(Ref<Node> target) override { return holderController->IsItemFromThatHolder(target); }
  void SetActivity(Ref<Activity> item) override { Accept(item); }
  void Action(Ref<Activity> item) override { holderController->OnDrop(item); }

 private:
  Ref<ColorsInOrderShelfItemsHolderController> holderController;
};

}  // namespace Location::DrawClub
