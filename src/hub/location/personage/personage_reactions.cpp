// How a doll's use of an item or a place begins and ends, and what a met wish pays.
#include "gameflow/currencies/resource_view_interactive.h"
#include "hub/items/states/state_factories.h"
#include "hub/location/personage/personage.h"
#include "hub/location/personage/personage_effects.h"
#include "hub/location/personage/personage_senses.h"

namespace Location {

// Tells the listeners and records the item before its state plays, so that whatever the state sets
// off already finds usedActivityObject pointing to it. If the state ends the use of this very
// item, BreakReactionsOnActivity clears that pointer, the check after Play fails and
// isStartActivity stays false.
void PersonageController::PlayReactionsOnActivity(Ref<Activity> type) {
  activityTaken(type);
  WishesController()->usedActivityObject = type;
  isStartActivity = true;
  StopDelayedBreaks();
  _activityState = PersonageActivitiesSatesController::GetCurrentActionState(type->activityType, this);
  _activityState->Play(type.As<MovableActivity>());
  // A state that first leaves her place must not count as over because of that.
  if (WishesController()->usedActivityObject == type) isStartActivity = true;
  goOnTakerFromRaycast = false;
  // The flag is only read here, not cleared, so the listeners still find the wish met. It is used
  // up later by AddResources, or dropped by OnWishFinished.
  if (WishesController()->wishCompleted) wishedActivityCompleted();
  PriorityController()->UpPriorityIndex();
}

// Runs like the use of an item, except that her movements are ended before the state of the place
// begins its own.
void PersonageController::PlayReactionsOnTaker(Ref<ActivityTaker> type) {
  takerTaken(type);
  WishesController()->usedTakerObject = type;
  isStartActivity = true;
  KillAllMovements();
  StopDelayedBreaks();
  _takerState = PersonageTakersStateController::GetCurrentActionState(type->takerType, this);
  // A kind of place without a state is still recorded as used, and still counts for the wish and
  // her priority.
  if (_takerState) _takerState->Play(type);
  // Nor one that first drops what she holds.
  if (WishesController()->usedTakerObject == type) isStartActivity = true;
  goOnTakerFromRaycast = false;
  if (WishesController()->wishCompleted) wishedTakerCompleted();
  PriorityController()->UpPriorityIndex();
}

void PersonageController::BreakReactionsOnActivity(Ref<Activity> type) {
  activityFree(type);
  // Cleared only while it still names this item, so ending an earlier item does not wipe out one
  // that she has taken since.
  if (WishesController()->usedActivityObject == type) WishesController()->usedActivityObject = nullptr;
  _activityState = nullptr;
  PersonageActivitiesSatesController::GetCurrentBreakActionState(type->activityType, this)
      ->Play(type.As<MovableActivity>());
  // Cleared after the break state has played, which therefore still sees both flags as they were
  // during the use.
  isPlayActivity = isStartActivity = false;
}

void PersonageController::BreakReactionsOnTaker(Ref<ActivityTaker> type) {
  takerFree(type);
  WishesController()->usedTakerObject = nullptr;
  _takerState = nullptr;
  // Kinds of place that need nothing done on leaving have no break state.
  if (const auto state = PersonageTakersStateController::GetCurrentBreakActionState(type->takerType, this)) {
    state->Play(type);
  }
  isStartActivity = false;
}

void PersonageController::StopDelayedBreaks() {
  StopDelayBreakActivityCoroutine();
  StopDelayBreakTakerCoroutine();
}

// Items and places each have a routine of their own, so a pending drop and a pending leave can
// wait side by side.
void PersonageController::DelayBreakCurrentActivity(float delay) {
  RestartRoutine(_delayedItemBreak, DropItemsAfter(delay));
}

Routine PersonageController::DropItemsAfter(float delay) {
  co_await Seconds(delay);
  BreakAllActivitiesWithoutTyped();
}

void PersonageController::DelayBreakCurrentTaker(float delay, ActivityType activityTypeException) {
  RestartRoutine(_delayedPlaceBreak, LeaveAfter(delay, activityTypeException));
}

// Drops what she holds, except the kind in `kept`, then ends her movements, and leaves the place
// last.
Routine PersonageController::LeaveAfter(float delay, ActivityType kept) {
  co_await Seconds(delay);
  BreakAllActivitiesWithoutTyped({kept});
  KillAllMovements();
  LeaveTaker();
}

void PersonageController::StartFillCompleteIndicator(float time, ActivitiesTypes typeActivity,
                                                     bool needToBreakTakerAfterIndicatorFinished) {
  // What is being measured is stored before the fill starts, because OnCompleteIndicatorFinished
  // takes no arguments and reads it from these fields.
  _targetActivityInUse = typeActivity;
  _needToBreakTakerAfterIndicatorFinished = needToBreakTakerAfterIndicatorFinished;
  _completeIndicatorController->Show(true);
  _completeIndicatorController->SetFillTime(time);
  _completeIndicatorController->StartFill();
}

void PersonageController::StopFillCompleteIndicator() {
  _completeIndicatorController->StopFill();
  _completeIndicatorController->Show(false);
}

void PersonageController::OnCompleteIndicatorFinished() {
  // On an inactive doll nothing is paid or broken off, and the stored target stays as it was.
  if (!GetNode()->IsActive()) return;
  AddResources();
  EnableMainCollider(true);
  wishedIndicatorCompleted(this);
  // The target is taken and reset before anything is broken off, so a finish raised again on the
  // way finds None and breaks nothing twice.
  const ActivitiesTypes measured = std::exchange(_targetActivityInUse, ActivitiesTypes::None);
  if (measured == ActivitiesTypes::Activity) BreakAllActivitiesWithoutTyped();
  // The flag is read and cleared only when a place was measured. After an item it keeps its value
  // until the next StartFillCompleteIndicator overwrites it.
  if (measured == ActivitiesTypes::Taker && std::exchange(_needToBreakTakerAfterIndicatorFinished, false)) LeaveTaker();
}

// Pays once for each met wish, since the first call takes the flag: two calls in a row with a
// count of 5 add 5 diamonds, not 10.
void PersonageController::AddResources(int count, Vec3 position) {
  if (!std::exchange(WishesController()->wishCompleted, false)) return;
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(count);
  ResourceViewInteractive::Accrue(count, ResourceType::Diamonds, position);
}

// Drops a met wish without paying, so a later AddResources does nothing until another is met.
void PersonageController::OnWishFinished() { WishesController()->wishCompleted = false; }

}  // namespace Location
