/*
 * Tests the order of the jars after each drop and pays in diamonds the first time it is right. The
 * swap, the test and the payment run in that order within OnDrop.
 */
#include "clubs/draw/puzzles/colors_shelf.h"

#include "gameflow/currencies/resource.h"
#include "gameflow/currencies/resource_view_interactive.h"

namespace Location::DrawClub {

REGISTER(ItemColorsInOrderActivity);
REGISTER(ColorsInOrderShelfItemsHolderController);
REGISTER(ColorsInOrderShelfItemsTaker);

void ColorsInOrderShelfItemsHolderController::OnDrop(Ref<Activity> item) {
  SlotsController::OnDrop(item);
  if (CheckList()) OnOrdered();
}

// An empty slot or an item of another kind fails at once. Equal indices may stand side by side: 1,
// 2, 2, 3 passes as rising, 3, 2, 2, 1 as falling, and 1, 3, 2 fails.
bool ColorsInOrderShelfItemsHolderController::CheckList() const {
  std::vector<int> checkedList;
  for (const Ref<ItemPosition>& slot : listItemsPoses) {
    const auto jar = slot->Item ? slot->Item->Get<ItemColorsInOrderActivity>() : nullptr;
    if (!jar) return false;
    checkedList.push_back(jar->OrderIndex());
  }
  std::vector<int> sorted = checkedList;
  std::ranges::stable_sort(sorted);
  const bool rising = sorted == checkedList;
  if (!rising && !std::ranges::equal(sorted | std::views::reverse, checkedList)) return false;
  Log::Info("Equal!!!");
  return true;
}

void ColorsInOrderShelfItemsHolderController::OnOrdered() {
  // The flag is set as it is read, so later drops that leave the jars in order end here.
  if (std::exchange(ordered, true)) return;
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(kReward);
  ResourceViewInteractive::Accrue(kReward, ResourceType::Diamonds, GetNode()->Position());
  Log::Info("Finish");
}

}  // namespace Location::DrawClub
