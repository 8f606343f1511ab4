/*
 * Keeps items lined up in slots on shelves and in cupboards. A SlotsController gathers its slots
 * on the first frame; later a taker's Action calls OnDrop, which finds the nearest slot and seats
 * the item there, moving the occupant to the slot that the newcomer leaves or to an empty one. The
 * two derived controllers listen to drags and free a slot once its item has ended up with another
 * taker. Each slot's Item records who belongs there, even while that item is being carried.
 */
#include "hub/items/shelves.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "hub/items/personage_taker.h"

namespace Location {
namespace {

// A null item just empties the slot, and LiningUpItems relies on that. The home is set at once and
// not only on arrival, so a ResetPos during the glide already leads to the new slot.
void Seat(Ref<Node> item, Ref<ItemPosition> slot) {
  slot->Item = item;
  if (!item) return;
  const auto control = item->Get<IItemShelfControl>();
  control->MoveOnTargetPos(slot->GetNode(), 0);
  control->SetStartPosition(slot->GetNode()->Position());
  control->SetRotation(slot->GetNode()->LocalAngles());
}

Ref<ActivityTaker> PlaceOf(Ref<Activity> item) { return item.As<MovableActivity>()->currentTaker; }

}  // namespace

REGISTER(SlotActivity);
REGISTER(ItemShelfActivity);
REGISTER(ItemCupboardActivity);
REGISTER(RewardActivity);
REGISTER(ItemPosition);
REGISTER(SlotsController);
REGISTER(ShelfItemsHolderController);
REGISTER(CupboardController);
REGISTER(ShelfItemsHolderTaker);
REGISTER(CupboardTaker);

void SlotActivity::OnCreated() {
  MovableActivity::OnCreated();
  onStartPosition.Add(this, [this] { SetMaskInteraction(Masking::Inside); });
}

void SlotActivity::SetMaskInteraction(Masking mode) {
  if (!needMask) return;
  // Inactive sprites are included, so that one shown later has the right masking too.
  for (const auto& sprite : FindAllBelow<Sprite>(Inactive::Include)) sprite->masking = mode;
}

void SlotActivity::OnDragStart() {
  MovableActivity::OnDragStart();
  // Away from its slot the item would be cut off by the mask, so the mask is lifted for the drag.
  if (isThisObject) SetMaskInteraction(Masking::None);
}

// An earlier glide is ended first, so that two do not pull the item to different slots. The
// collider goes off before the delay begins, so IsTouchable is false for the wait as well as the
// flight, and LiningUpItems will not push the item aside.
void SlotActivity::MoveOnTargetPos(Ref<Node> target, float delay) {
  Tween::KillAll(GetNode());
  EnableCollider(false);
  EnableMovement(false);
  MoveOnPosition(target->Position()).Ease(Ease::Linear).Delay(delay).Then(this, [this, target] {
    EnableMovement(true);
    EnableCollider(true);
    startPosition = target->Position();
  });
}

void ItemShelfActivity::Action(Ref<ActivityTaker> taker) {
  switch (taker->takerType) {
    case TakerType::BACKET_HOLDER:
      StayWhereDropped(taker);
      break;
    case TakerType::ITEMS_ON_SHELF_HOLDER:
      // OnCarry takes a null place at the end of a drag to mean that the item keeps its slot.
      currentTaker = nullptr;
      break;
    case TakerType::PERSONAGE:
      MovableActivity::Action(taker);
      SetMaskInteraction(Masking::None);
      CenteredPosition();
      break;
    default:
      return;
  }
  isStandedOnTaker = true;
}

void ItemShelfActivity::BreakAction(Ref<ActivityTaker> taker) {
  // A null taker counts as NONE and so changes nothing, not even isStandedOnTaker.
  switch (taker ? taker->takerType : TakerType::NONE) {
    case TakerType::PERSONAGE:
    case TakerType::BACKET_HOLDER:
      MovableActivity::BreakAction(taker);
      break;
    case TakerType::ITEMS_ON_SHELF_HOLDER:
      currentTaker = nullptr;
      break;
    default:
      return;
  }
  isStandedOnTaker = false;
}

void RewardActivity::Action(Ref<ActivityTaker> taker) {
  MovableActivity::Action(taker);
  isStandedOnTaker = true;
  if (taker->takerType == TakerType::PERSONAGE) ShowAndEnable(false);
}

void RewardActivity::BreakAction(Ref<ActivityTaker> taker) {
  MovableActivity::BreakAction(taker);
  isStandedOnTaker = false;
  ShowAndEnable(true);
}

void SlotsController::OnFirstFrame() {
  EnableCollider(false);
  if (!posesHolder) MakeSlots();
  listItemsPoses = posesHolder->FindAllBelow<ItemPosition>();
  // One entry for each slot, null where it is empty. The list is not updated when items leave, so
  // a shelf still knows its own.
  for (const auto& slot : listItemsPoses) listItems.push_back(slot->Item);
}

// The slots are nodes of their own, so they stay put when their items are carried off.
void SlotsController::MakeSlots() {
  posesHolder = Node::Create("Slots", GetNode());
  for (const Ref<Node>& item : itemsHolder->Children()) {
    const Ref<Node> slot = Node::Create("Slot", posesHolder);
    slot->SetPosition(item->Position());
    slot->SetLocalAngles(item->LocalAngles());
    slot->Add<ItemPosition>()->Item = item;
  }
}

void SlotsController::EnableCollider(bool enable) {
  for (const Ref<Collider>& area : coll) area->SetEnabled(enable);
}

Ref<ItemPosition> SlotsController::TryToFindOldPosition(Ref<Node> item) const {
  const auto found = std::ranges::find_if(listItemsPoses, [&](const auto& slot) { return slot->Item == item; });
  return found == listItemsPoses.end() ? nullptr : *found;
}

void SlotsController::FreePosition(Ref<Node> item) {
  for (const auto& slot : listItemsPoses) {
    if (slot->Item == item) slot->Item = nullptr;
  }
}

Ref<Node> SlotsController::FreePosition() {
  for (const auto& slot : listItemsPoses) {
    // Clears the slot and gives what was in it. With A, nothing and B in the slots, calls give A,
    // then B, then null.
    if (slot->Item) return std::exchange(slot->Item, nullptr);
  }
  return nullptr;
}

Ref<ItemPosition> SlotsController::GetNearestPos(Ref<Node> target) const {
  // Depth is ignored, and of two slots equally near the earlier in the list wins.
  const auto nearest = std::ranges::min_element(listItemsPoses, {}, [&](const auto& slot) {
    return glm::distance(Vec2(slot->GetNode()->Position()), Vec2(target->Position()));
  });
  return nearest == listItemsPoses.end() ? nullptr : *nearest;
}

void SlotsController::OnDrop(Ref<Activity> item) {
  item->GetNode()->SetParent(itemsHolder);
  LiningUpItems(GetNearestPos(item->GetNode()), item->GetNode());
}

void SlotsController::LiningUpItems(Ref<ItemPosition> wanted, Ref<Node> item) {
  const Ref<ItemPosition> own = TryToFindOldPosition(item);
  const Ref<ItemPosition> spare = own ? own : FindFreePosition();
  // Everything is full, or there are no slots at all. In the latter case wanted is null, so this
  // must come before it is used.
  if (!spare) return;
  const Ref<Node> occupant = wanted->Item;
  // One that is still in the air, or in a doll's hand, cannot be pushed aside.
  const bool stays =
      occupant && (!occupant->Get<IItemShelfControl>()->IsTouchable() || occupant->FindAbove<PersonageTaker>());
  // An occupant that stays put sends the item to its own slot, or to an empty one if it is new. If
  // both slots are the same there is nobody to move.
  if (stays || wanted == spare) return Seat(item, spare);
  // Dropping A from slot 1 on B in slot 3 puts B in 1 and A in 3. If slot 3 was empty, this line
  // clears slot 1, so A is not listed twice.
  Seat(occupant, spare);
  Seat(item, wanted);
}

void ShelfItemsHolderController::OnEnabled() {
  Listen(MovableActivity::startDrag, [this](Ref<Activity> item) { OnCarry(item, true); });
  Listen(MovableActivity::endDrag, [this](Ref<Activity> item) { OnCarry(item, false); });
}

void ShelfItemsHolderController::OnCarry(Ref<Activity> item, bool carried) {
  if (!IsItemFromThatHolder(item->GetNode())) return;
  if (IsNeedActivityType(item)) EnableCollider(carried);
  // The slot is kept during the drag and freed only if another place has the item at the end;
  // dropped nowhere, it can still come home.
  if (!carried && PlaceOf(item)) FreePosition(item->GetNode());
}

void CupboardController::OnEnabled() {
  Listen(MovableActivity::startDrag, [this](Ref<Activity> item) {
    if (PlaceOf(item)) _forCompare = PlaceOf(item);
  });
  Listen(MovableActivity::endDrag, [this](Ref<Activity> item) {
    // Only an item lifted from this cupboard that now has a different place gives up its slot.
    if (_forCompare != takerComponent || !PlaceOf(item) || PlaceOf(item) == takerComponent) return;
    _forCompare = nullptr;
    FreePosition(item->GetNode());
  });
}

}  // namespace Location
