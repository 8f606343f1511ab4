/*
 * Joins the parts of one doll: it listens to their signals and turns them into walks, stays at a
 * place and talks. Left alone she goes round in a loop: ActivateMoving waits and starts a walk,
 * LookAhead searches along the way, and a place found leads through UsePlace back to
 * ActivateMoving. A doll found starts a dialog instead, and breaking it sets her walking again.
 * Three routine handles carry the loop, and StopOwnRoutines ends them together. Much of her state
 * lies in the activity, movement and wish components, so the order of calls between them matters.
 */
#include "hub/location/personage/personage_controller.h"

#include "characters/character_config.h"
#include "engine/physics/collider.h"
#include "hub/items/states/doll_state.h"
#include "hub/location/personage/personage.h"
#include "hub/location/personage/personage_effects.h"
#include "hub/location/personage/personage_senses.h"
#include "hub/location/personage/personage_skeleton_initializer.h"
#include "hub/location/play_areas.h"
#include "hub/location/wishes/personage_communication_controller.h"

namespace Location {
namespace {

// LookAhead waits before it looks, so the first look comes this long after the checks start. On a
// walk begun by WalkAfter that is 2 + 3 = 5 seconds from the first step.
constexpr float kLookAheadInterval = 3;
constexpr float kWalkBeforeLooking = 2;
// After a place she stands for 3 seconds, walks for 2 and looks 3 later, so about 8 seconds pass
// before the next place can be found.
constexpr float kRestAfterPlace = 3;

}  // namespace

using enum PersonagePosition;

REGISTER(PersonageController);

PersonageController::PersonageController() = default;
PersonageController::~PersonageController() = default;

Ref<PersonageActivity> PersonageController::ActivityComponent() const { return Get<PersonageActivity>(); }
Ref<PersonageTaker> PersonageController::TakerComponent() const { return Get<PersonageTaker>(); }
Ref<PersonageWishController> PersonageController::WishesController() const { return Get<PersonageWishController>(); }
Ref<PersonagePropsController> PersonageController::PropsController() const { return Get<PersonagePropsController>(); }
Ref<PersonageAnimationController> PersonageController::AnimationController() const {
  return Get<PersonageAnimationController>();
}
Ref<PersonageMovementController> PersonageController::MovementController() const {
  return Get<PersonageMovementController>();
}
Ref<PersonageCommunicationController> PersonageController::CommunicationController() const {
  return Get<PersonageCommunicationController>();
}
Ref<PersonagePriorityController> PersonageController::PriorityController() const {
  return Get<PersonagePriorityController>();
}
Ref<CabinetsPositionChecker> PersonageController::CabinetPositionChecker() const {
  return Get<CabinetsPositionChecker>();
}
Ref<CabinetChangerStateController> PersonageController::CabinetChangerController() const {
  return Get<CabinetChangerStateController>();
}
Ref<DistanceSoundVolumeController> PersonageController::DistanceSoundVolumeController() const {
  // The namespace is needed: inside this class the bare name means the method, which hides the
  // type.
  return Get<Location::DistanceSoundVolumeController>();
}

int PersonageController::GetSkinIndex() const { return _skinsController->SkinIndex(); }
// The place and the flags below are kept in the activity component, not copied here, so both see
// the same values.
Ref<ActivityTaker> PersonageController::CurrentTaker() const { return ActivityComponent()->currentTaker; }
bool PersonageController::IsOnTaker() const { return ActivityComponent()->isStandedOnTaker; }
void PersonageController::SetIsOnTaker(bool on) { ActivityComponent()->isStandedOnTaker = on; }
bool PersonageController::IsOnDraging() const { return ActivityComponent()->isOnDraging; }
void PersonageController::SetIsOnDraging(bool dragged) { ActivityComponent()->isOnDraging = dragged; }
bool PersonageController::IsOnExceptionTaker() const { return ActivityComponent()->isOnExceptionTaker; }
void PersonageController::SetIsOnExceptionTaker(bool on) { ActivityComponent()->isOnExceptionTaker = on; }
bool PersonageController::IsWishCloudShowed() const { return WishesController()->CloudController()->IsShowed(); }
// False until Initialize has fetched the renderer.
bool PersonageController::IsVisible() const { return _personageRenderer && _personageRenderer->IsSeen(); }

void PersonageController::OnEnabled() {
  const auto swing = Get<PersonageDragDirectionDetector>();
  // Makes one handler for each direction. The direction is captured by value because this
  // parameter is gone when the signal comes, while the movement direction is read at the moment of
  // the signal.
  const auto pose = [this](PersonageDragDirection direction) {
    return [this, direction] { AnimationController()->SetDragAnimation(direction, MovementController()->Direction()); };
  };
  Listen(swing->toRightDrag, pose(PersonageDragDirection::RIGHT));
  Listen(swing->toLeftDrag, pose(PersonageDragDirection::LEFT));
  Listen(swing->stay, pose(PersonageDragDirection::STAY));
  const auto raycaster = Get<PersonageActivitiesRaycaster>();
  Listen(raycaster->activityRaycasted, &PersonageController::RaycasterOnActivityRaycasted);
  Listen(raycaster->personageRaycasted, &PersonageController::RaycasterOnPersonageRaycasted);
  Listen(_completeIndicatorController->finish, &PersonageController::OnCompleteIndicatorFinished);
  Listen(CabinetPositionChecker()->cabinetChanged, &PersonageController::OnCabinetChanged);
}

void PersonageController::OnCabinetChanged(CabinetType room) {
  WishesController()->StartWish();
  CabinetChangerController()->OnCabinetChanged(room);
}

void PersonageController::InitializeCharacter(Ref<ILocationPositionsLimitter> positionsLimitter,
                                              const CharacterConfig& characterConfig) {
  _characterType = characterConfig.Character;
  // The skeleton initializer is optional; a doll without one goes on with the skeleton she has.
  if (const auto skeleton = Get<PersonageSkeletonInitializer>()) skeleton->Initialize(characterConfig);
  _shineController->Initialize(IsAvatar() ? 0 : 1);
  Initialize(positionsLimitter);
}

// Leaves her unable to wish, and starts no walk; ActivateSimpleMode is what sets her going.
void PersonageController::Initialize(Ref<ILocationPositionsLimitter> positionsLimitter) {
  _skinsController->SetStanding(StandingPose::ThreeQuarters);
  _positionsLimitter = positionsLimitter;
  _shadowController->maxYPosition = positionsLimitter->YPersonageMAX();
  CabinetPositionChecker()->InitializePositionLimitter(positionsLimitter);
  AnimationController()->Initialize();
  MovementController()->Initialize();
  WishesController()->isCanWish = false;
  // A place still held from earlier use is given back before the activity component is initialized
  // anew, so that listeners of takerFree hear of it.
  if (CurrentTaker()) {
    FreeTaker();
    ResetTaker();
  }
  ActivityComponent()->Initialize();
  _startObjectLayer = GetNode()->GetLayer();
  _personageRenderer = _skeletonRoot->Get<Drawable>();
}

// A walk already waiting in WalkAfter is not stopped here. It ends by itself when its delay is
// over and it finds isCanMove false.
void PersonageController::ActivateBlockingMode() {
  WishesController()->isCanWish = false;
  MovementController()->isCanMove = false;
  EnableMainCollider(false);
  MovementController()->StopRandomMoving();
  AnimationController()->SetIdleAnimation(STAY);
  EnableObstaclesDetectionCollider(false);
}

void PersonageController::ActivateSimpleMode() {
  WishesController()->isCanWish = true;
  MovementController()->isCanMove = true;
  ShowShine(true);
  EnableMainCollider(true);
  EnableObstaclesDetectionCollider(true);
  // Plays want_it once and then goes over to an idle.
  AnimationController()->PropsTransitionToIdleAnimation(ActionsTypes::WANT_IT, 0, STAY);
  // ActivateMoving does nothing unless isCanMove is set, so this has to follow the assignment
  // above.
  ActivateMoving(SecondsBetween(3, 7));
}

// Brings her back to a blank, motionless state whatever she was doing. The order counts: the steps
// that let go of things may start new actions, and the later ones put an end to them.
void PersonageController::ResetActions() {
  // Whatever she still holds would vanish with her.
  BackObjectLayer();
  BreakAllActivities();
  if (IsOnTaker()) {
    FreeTaker();
    ResetTaker();
  }
  // Must come before the shutdown below. If she began the talk, this runs OnBreakingDialog, which
  // turns on her main collider, restarts wishes and sets her walking. It also reads
  // isHeDialogStarted to choose the way to break.
  if (isOnDialog) BreakCurrentDialog();

  const auto wishes = WishesController();
  wishes->isCanWish = MovementController()->isCanMove = MovementController()->initialized = false;
  OnEndDialog();
  goOnTakerFromRaycast = isPlayActivity = isStartActivity = isHasBackgroundActivity = isNeedLifeBuoy = false;
  SetIsOnDraging(false);
  CabinetPositionChecker()->ResetValues();
  wishes->StartRestartWish(false);
  wishes->usedActivityObject = nullptr;
  wishes->usedTakerObject = nullptr;

  StartDragDirectionChecking(false);
  EnableMainCollider(false);
  ShowShine(true);
  ShowShadow(false);
  KillAllMovements();
  // KillAllMovements has stopped her own routines already; what this adds is StopPlay on the
  // activity and place states.
  BreakCoroutines();
  ActivityComponent()->BackLayer();
  // Comes after KillAllMovements, which would stop the routines of an idle set earlier. Without it
  // the last clip, such as the walk, would play on.
  AnimationController()->SetIdleAnimation(STAY);
}

// Listeners are told last, when her node is already inactive. From then on OnBreakingDialog and
// StartUseActivities do nothing for her but stop a stay at a place.
void PersonageController::Hide() {
  ActivityComponent()->ResetParent();
  GetNode()->Deactivate();
  onCharacterHide(this);
}

// A new call replaces the walk still waiting, so the delay counts from the latest one. While she
// may not move the call is ignored, and an earlier wait is left as it is.
void PersonageController::ActivateMoving(float delay) {
  if (MovementController()->isCanMove) RestartRoutine(_delayedWalk, WalkAfter(delay));
}

// Both waits belong to _delayedWalk, so StopOwnRoutines can cut it short before the walk or
// between the walk and the looking.
Routine PersonageController::WalkAfter(float delay) {
  co_await Seconds(delay);
  // Letting go of an item asks for a walk even from a seat or a finger.
  if (!MovementController()->isCanMove || IsOnTaker() || IsOnDraging()) co_return;
  StartWalking();
  co_await Seconds(kWalkBeforeLooking);
  // Nothing is checked again after the second wait, because LookAhead ends at once if she no
  // longer moves.
  StartCheckActivities(true);
}

// Turns on the obstacle collider that KillAllMovements turns off, so a walk after a stop should
// start through here.
void PersonageController::StartWalking() {
  AnimationController()->SetWalkAnimation();
  MovementController()->StartRandomMoving();
  EnableObstaclesDetectionCollider(true);
}

// The old routine is stopped in either case, so two never look ahead at once.
void PersonageController::StartCheckActivities(bool start) {
  _lookAhead.Stop();
  if (start) _lookAhead = StartRoutine(LookAhead());
}

// Ends when she stands still at the test, and does not resume by itself: each new walk has to call
// StartCheckActivities.
Routine PersonageController::LookAhead() {
  while (MovementController()->isMoving) {
    co_await Seconds(kLookAheadInterval);
    // Out of sight she skips the look but keeps the rhythm, and so finds neither places nor
    // company until she is seen again.
    if (IsVisible()) Get<PersonageActivitiesRaycaster>()->Checking(MovementController()->Direction());
  }
}

void PersonageController::RaycasterOnActivityRaycasted(Ref<ActivityTaker> taker) {
  // Has to be stored first, since StartUseActivities takes the place from this field.
  _raycastedTakerObject = taker;
  goOnTakerFromRaycast = true;
  StartUseActivities(true);
}

void PersonageController::RaycasterOnPersonageRaycasted(Ref<PersonageController> opponent) {
  // Two who meet on a game walk on, and talk where they are in nobody's way.
  const PlayAreas areas = PlayAreas::Now();
  if (!areas.IsClear(GetNode()->Position()) || !areas.IsClear(opponent->GetNode()->Position())) return;
  // Both are marked as talking, but just this one as the starter. BreakCurrentDialog relies on
  // that to decide which of the two ends the talk.
  isHeDialogStarted = isOnDialog = opponent->isOnDialog = true;
  CommunicationController()->ConectPersonage(opponent);
  CommunicationController()->StartDialogWithPersonage();
}

// With false it merely cancels the stay under way; she is not taken off the place.
void PersonageController::StartUseActivities(bool start) {
  _placeUse.Stop();
  if (!start || !GetNode()->IsActive()) return;
  KillAllMovements();
  // The handle is set only afterwards, so that the routine survives the stops that its own first step causes.
  _placeUse = StartRoutine(UsePlace(_raycastedTakerObject));
}

// Takes the place as a parameter, so a later find that overwrites _raycastedTakerObject does not
// change the stay already begun.
Routine PersonageController::UsePlace(Ref<ActivityTaker> place) {
  place->SetActivity(ActivityComponent());
  co_await Seconds(SecondsBetween(30, 59));
  // She may have lost the place during the wait of 30 to 59 seconds, so it is asked for again
  // rather than taken for granted.
  if (CurrentTaker()) LeaveTaker();
  ActivateMoving(kRestAfterPlace);
}

void PersonageController::StopOwnRoutines() {
  _lookAhead.Stop();
  _placeUse.Stop();
  _delayedWalk.Stop();
}

// Stops walking, looking and animation routines, but neither gives up her place nor stops the
// states; LeaveTaker and KillAllStates do that.
void PersonageController::KillAllMovements() {
  StopOwnRoutines();
  EnableObstaclesDetectionCollider(false);
  AnimationController()->StopAllAnimCoroutines();
  MovementController()->StopRandomMoving();
  ActivityComponent()->KillAllMovements();
  TakerComponent()->KillAllMovements();
}

// Either state may be null. The references are kept, so a second call reaches the same states
// again.
void PersonageController::KillAllStates() {
  if (_activityState) _activityState->StopPlay();
  if (_takerState) _takerState->StopPlay();
}

void PersonageController::BreakCoroutines() {
  StopOwnRoutines();
  KillAllStates();
}

// While she is dragged the action is left unbroken, though LeaveTaker still goes on to free the
// place.
void PersonageController::BreakCurrentTaker() {
  if (!IsOnDraging() && CurrentTaker()) ActivityComponent()->BreakAction(nullptr);
}

void PersonageController::FreeTaker() {
  // Sent before the component frees the place, so that the signal can still carry it.
  takerFree(CurrentTaker());
  ActivityComponent()->FreeTaker();
}

void PersonageController::ResetTaker() { ActivityComponent()->ResetTaker(); }

// Breaking comes first because BreakCurrentTaker needs the current place to be still set.
void PersonageController::LeaveTaker() {
  BreakCurrentTaker();
  FreeTaker();
  ResetTaker();
}

void PersonageController::BreakTakers() {
  if (CurrentTaker()) LeaveTaker();
}

void PersonageController::BreakAllActivities() {
  TakerComponent()->ResetAllActivities();
  isPlayActivity = false;
}

// The flag stays true while an item of an excepted kind is left, and falls only when she holds
// none at all.
void PersonageController::BreakAllActivitiesWithoutTyped(const ActivityKinds& typeException) {
  TakerComponent()->ResetAllActivitiesWithoutTyped(typeException);
  if (!TakerComponent()->IsHasActivities()) isPlayActivity = false;
}

// The starter ends the talk through her communication controller; the other one just raises
// dialogBreak and leaves the rest to its listeners.
void PersonageController::BreakCurrentDialog() { isHeDialogStarted ? BreakDialog() : dialogBreak(); }

void PersonageController::BreakDialog() {
  CommunicationController()->BreakDialog();
  OnBreakingDialog();
}

// Everything is stopped first, as KillAllMovements would undo the walk, its collider and the
// looking if it came later. Looking starts after walking because LookAhead ends at once when she
// is not moving. There is no 2 second wait here, so the first look comes after 3 seconds.
void PersonageController::OnBreakingDialog() {
  if (!GetNode()->IsActive()) return;
  KillAllMovements();
  BreakCoroutines();
  EnableMainCollider(true);
  WishesController()->StartRestartWish(true);
  StartWalking();
  StartCheckActivities(true);
  OnEndDialog();
}

void PersonageController::ShowShine(bool show) { _shineController->Show(show); }

void PersonageController::ShowShadow(bool show) {
  _shadowController->Show(show);
  // Done on hiding as well as on showing.
  _shadowController->Reset();
}

void PersonageController::SetMaskInteraction(Masking type) {
  _skinsController->SetMaskInteraction(type);
  // These drawables are masked separately from the skin, so they are given the same setting to be
  // cut off along with it.
  for (const Ref<Drawable>& extra : _forMaskHide) extra->masking = type;
}

// This collider belongs to the activity component, while the obstacle and trigger ones are held
// here; switching one leaves the others as they are.
void PersonageController::EnableMainCollider(bool enable) { ActivityComponent()->EnableCollider(enable); }

void PersonageController::EnableObstaclesDetectionCollider(bool enable) {
  _obstaclesDetectionCollider->SetEnabled(enable);
}

void PersonageController::EnableTriggerDetectionCollider(bool enable) { _triggerDetectionCollider->SetEnabled(enable); }

void PersonageController::StartDragDirectionChecking(bool start) {
  Get<PersonageDragDirectionDetector>()->StartCheck(start);
}

void PersonageController::ChangeParametrsInBackToPanel() {
  ChangeObjectLayer("UIPlayer");
  ActivityComponent()->ChangeLayer(SortingLayer::OverCanvas);
}

// Restores the object layer but sorts her as dragged, not as standing. ResetActions calls
// BackLayer for the sorting layer.
void PersonageController::ChangeParametrsInBackFromPanel() {
  BackObjectLayer();
  ActivityComponent()->UpLayerForDrag();
}

// The offset is added to the present position, so calls add up: (0, 5) twice raises her by 10, and
// (0, -10) brings her back.
void PersonageController::ChangeSkeletonRootPosition(Vec2 offset) {
  _skeletonRoot->SetLocalPosition(WithZ(Vec2(_skeletonRoot->LocalPosition()) + offset));
}

}  // namespace Location
