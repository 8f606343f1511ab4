/*
 * Moves items between a shelf, the still-life table and a personage, and tells listeners when the
 * table's contents change. An item branches on the kind of taker in Action and BreakAction, while
 * the table picks and clears a spot before accepting the item. The item raises the arrival event
 * and the table raises the departure event. A drag detaches the item from its taker first, and an
 * item that leaves the table through its own BreakAction then looks for a shelf slot.
 */
#include "clubs/draw/painting/still_life.h"

#include "engine/animation/tween/tween.h"

namespace Location::DrawClub {

REGISTER(StillLifeItemActivity);
REGISTER(StilLifeItemController);
REGISTER(StillLifeTaker);

void StillLifeItemActivity::OnFirstFrame() {
  SlotActivity::OnFirstFrame();
  startObjectLayer = GetNode()->GetLayer();
  if (controller) controller->SetOnTaker();
}

void StillLifeItemActivity::Action(Ref<ActivityTaker> taker) {
  switch (taker->takerType) {
    case TakerType::STILLIFE:
      MovableActivity::Action(taker);
      ChangeObjectLayer(kPhotographed);
      isStandedOnTaker = true;
      isOnStillLife();
      return;
    case TakerType::ITEMS_ON_SHELF_HOLDER:
      currentTaker = nullptr;
      isStandedOnTaker = true;
      return;
    case TakerType::PERSONAGE:
      MovableActivity::Action(taker);
      CenteredPosition();
      isStandedOnTaker = true;
      return;
    default:
      return;
  }
}

void StillLifeItemActivity::LeaveStillLife() {
  currentTaker = nullptr;
  GetNode()->SetParent(startParent);
  ResetRotation();
  BackObjectLayer();
  BackLayer();
  isStandedOnTaker = false;
}

// A null taker is read as NONE and changes nothing.
void StillLifeItemActivity::BreakAction(Ref<ActivityTaker> taker) {
  switch (taker ? taker->takerType : TakerType::NONE) {
    case TakerType::STILLIFE:
      LeaveStillLife();
      GoHome();
      return;
    case TakerType::ITEMS_ON_SHELF_HOLDER:
      currentTaker = nullptr;
      isStandedOnTaker = false;
      return;
    case TakerType::PERSONAGE:
      MovableActivity::BreakAction(taker);
      isStandedOnTaker = false;
      return;
    default:
      return;
  }
}

// With no shelf controller both lookups give null, so the item returns to its start position.
void StillLifeItemActivity::GoHome() {
  const Ref<ItemPosition> own =
      shelfItemsHolderController ? shelfItemsHolderController->TryToFindOldPosition(GetNode()) : nullptr;
  const Ref<ItemPosition> slot =
      own || !shelfItemsHolderController ? own : shelfItemsHolderController->FindFreePosition();
  if (!slot) {
    MoveOnPosition(startPosition);
    return;
  }
  // The slot records the item before the move begins, not on arrival.
  slot->Item = GetNode();
  MoveOnTargetPos(slot->GetNode(), 0);
}

void StillLifeItemActivity::OnDragStart() {
  if (!IsTouched() || !IsCanMove) return;
  isThisObject = true;
  PostEventStartDrag();
  if (currentTaker) {
    // The taker is cleared before it is told, so IsOnStillLife is already false while the
    // departure is handled.
    const Ref<ActivityTaker> place = std::exchange(currentTaker, nullptr);
    place->BreakAction(this);
    ResetRotation();
    BackObjectLayer();
    isStandedOnTaker = false;
  }
  GetNode()->SetParent(nullptr);
  UpLayerForDrag();
  // A tween still running on the node would go on moving it against the finger.
  Tween::KillAll(GetNode());
  PlayStartDragSound();
}

void StillLifeItemActivity::OnDrag() {
  if (isThisObject && IsCanMove) MovableActivity::OnDrag();
}

void StillLifeItemActivity::OnDragEnd() {
  if (isThisObject && IsCanMove) MovableActivity::OnDragEnd();
}

void StillLifeItemActivity::BackOnStart() {
  GetNode()->SetParent(startParent);
  if (shelfItemsHolderController) GoHome();
}

void StillLifeTaker::OnCreated() {
  ActivityTaker::OnCreated();
  currentActivityPositions = spots;
}

Ref<Node> StillLifeTaker::SpotFor(Ref<Node> item) {
  const auto distance = [&](const Ref<Node>& spot) {
    return glm::distance(Vec2(spot->Position()), Vec2(item->Position()));
  };
  std::vector<Ref<Node>> free = spots;
  // A spot counts as taken when its node has children, so occupancy follows parenting and needs no
  // separate record.
  std::erase_if(free, [](const Ref<Node>& spot) { return !spot->Children().empty(); });
  const std::vector<Ref<Node>>& choice = free.empty() ? spots : free;
  // The result is dereferenced, so spots must hold at least one node. Depth is ignored, and of two
  // equally near spots the earlier in the list wins.
  return *std::ranges::min_element(choice, {}, distance);
}

// A free spot has no children, so the loop evicts items just when SpotFor had to fall back on a
// taken one. The target is skipped in case it already stands there.
void StillLifeTaker::SetActivity(Ref<Activity> target) {
  activityPosition = SpotFor(target->GetNode());
  for (const Ref<Node>& standing : activityPosition->Children()) {
    if (const auto item = standing->Get<Activity>(); item && item != target) BreakOff(item);
  }
  Accept(target);
}

void StillLifeTaker::BreakAction(Ref<Activity> target) {
  ActivityTaker::BreakAction(target);
  // The photo no longer shows what stands here.
  StillLifeItemActivity::isOffStillLife();
}

}  // namespace Location::DrawClub
