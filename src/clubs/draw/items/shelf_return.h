// A shelf item with a place of its own elsewhere in the club, such as the printer or the painter table.
#pragma once

#include "hub/items/shelves.h"

namespace Location::DrawClub {

// On a doll, a shelf or in a basket it is any shelf item. Taken off its own place, it goes to the first free slot of
// its shelf, not necessarily its own; sent home, to its own slot if it still has it.
class ShelfReturnActivity : public ItemShelfActivity {
 public:
  AUTHORED_TEMPLATE(ItemShelfActivity, shelfItemsHolderController);

  void BreakAction(Ref<ActivityTaker> taker) override;
  void BackOnStart() override;

  Ref<ShelfItemsHolderController> shelfItemsHolderController;  // none: it stays where it is left

 protected:
  virtual TakerType OwnPlace() const = 0;
  // Back in a slot of its shelf.
  virtual void OnShelved() {}

  // The start of a drag: only its place lets go of it, and its own break, which would send it back to the shelf,
  // does not run. False where it cannot be dragged.
  bool LiftOffPlace();

 private:
  // Failing a slot, home.
  void BackToShelf(bool own_slot_first);
};

}  // namespace Location::DrawClub
