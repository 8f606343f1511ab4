/*
 * Carries a doll through a drag and moves her on and off places. OnDragStart breaks off what she
 * was doing, ClampPosition follows the finger, and OnDragEnd sends her to the panel or to SetDown,
 * which hands her to a place or puts her back on the floor. Action records the place in
 * currentTaker, which the Go and walking moves read, so it has to be set before them. Arrivals on
 * a place end in Settle, and walks are routines that KillAllMovements cuts short.
 */
#include "hub/location/personage/personage_activity.h"

#include "hub/location/personage/personage.h"
#include "hub/location/personage/personage_senses.h"
#include "media/audio/location_sounds.h"

namespace Location {
namespace {

constexpr float kStepSecondsPerUnit = 0.3f;
// A place's near and inner positions closer than this count as one, so WalkOn skips the first leg.
constexpr float kSameSpot = 0.1f;

}  // namespace

using enum PersonagePosition;

REGISTER(PersonageActivity);

void PersonageActivity::OnCreated() {
  MovableActivity::OnCreated();
  _doll = Get<PersonageController>();
}

void PersonageActivity::Initialize() {
  MovableActivity::Initialize();
  if (const Ref<Node> persons = World::FindNode("Persons")) startParent = persons;
  InitilizeLimitPositions(_doll->PositionsLimitter());
}

// She is on her feet on the floor while the club's persons hold her, as she walks, stands or goes to a seat; on a place
// she sorts by the orders that its states give her.
void PersonageActivity::OnLateFrame() {
  if (sortingGroup) sortingGroup->on_foot = startParent && GetNode()->Parent() == startParent;
}

void PersonageActivity::Action(Ref<ActivityTaker> taker) {
  currentTaker = taker;
  if (taker->InActivityPosition()) GetNode()->SetParent(taker->InActivityPosition());
  _doll->PlayReactionsOnTaker(taker);
  onSetOnTaker(taker->takerType, GetNode());
}

void PersonageActivity::BreakAction(Ref<ActivityTaker> taker) {
  // Layer and collider are restored before the tests below, so she can be touched again even if
  // there was no place to break from.
  BackLayer();
  EnableCollider(true);
  if (!taker) taker = currentTaker;
  if (!taker) return;
  _doll->BreakReactionsOnTaker(taker);
  onBreakTaker(taker->takerType, GetNode());
}

void PersonageActivity::OnDragStart() {
  if (!IsTouched() || !IsCanMove) return;
  isThisObject = true;
  PostEventStartDrag();
  onStartDrag(_doll);
  // Comes before the settings below, because breaking off states and walks may change her position
  // and animation.
  LetGoOfEverything();

  _doll->ShowShine(false);
  _doll->ShowShadow(true);
  _doll->StartDragDirectionChecking(true);
  _doll->SetMaskInteraction(Masking::None);
  _doll->currentPosition = STAY;
  _doll->goOnTakerFromRaycast = false;
  _doll->MovementController()->ResetRotation();
  _doll->PriorityController()->UpPriorityIndex();
  EnableCollider(false);
  // Off the floor's parent, she is no longer on_foot for OnLateFrame while she is carried.
  GetNode()->SetParent(nullptr);
  UpLayerForDrag();
  PlayStartDragSound();
}

void PersonageActivity::LetGoOfEverything() {
  _doll->KillAllMovements();
  _doll->KillAllStates();
  // Reads the animation that plays now, so it has to run before the breaks replace it.
  // AfterMoveFromTaker brings it back.
  _doll->AnimationController()->TakeLastIdleAnimation();
  _doll->BreakTakers();
  isOnDraging = true;
  _doll->BreakCoroutines();
  if (_doll->isOnDialog) _doll->BreakCurrentDialog();
  // Each of those breaks sends her walking, which would fight the finger.
  _doll->KillAllMovements();
}

void PersonageActivity::ClampPosition() {
  // The pointer is clamped first and the height taken off afterwards. With a pointer at y 7, a
  // limit of 5 and a CenterHeight of 2, her node lands at y 3 and the held point at 5.
  GetNode()->SetPosition(ClampInto(TouchChecker::Pointer(), limits) - Vec2(0, CenterHeight()));
}

void PersonageActivity::OnDragEnd() {
  // A release counts for the doll whose drag began in OnDragStart, not for others that hear of it.
  if (!isThisObject || !IsCanMove) return;
  isThisObject = false;
  if (!_doll->CabinetPositionChecker()->InDownPosition()) return SetDown();
  _doll->ResetActions();
  _doll->Hide();
}

void PersonageActivity::SetDown() {
  BackLayer();
  PostEventEndDrag();
  onEndDrag(_doll);
  _doll->ShowShadow(false);
  isOnDraging = false;
  _doll->StartDragDirectionChecking(false);
  _doll->MovementController()->CorrectPosition();
  _doll->currentPosition = STAY;
  EnableCollider(true);

  const Ref<ActivityTaker> place = FindDropPlace();
  IsCanBeSet(place) ? place->SetActivity(this) : MoveFromTaker();
}

// More than a question: it marks a matching wish as completed, so call it when she is really about
// to be set. Any place at all is accepted.
bool PersonageActivity::IsCanBeSet(Ref<ActivityTaker> taker) {
  if (!taker) return false;
  if (_doll->WishesController()->IsItWishedActivity(taker->wishType)) _doll->WishesController()->wishCompleted = true;
  return true;
}

void PersonageActivity::MoveFromTaker() {
  PlayEndDragSound();
  ResetTaker();
  ResetParent();
  _doll->ShowShine(true);
  _doll->EnableObstaclesDetectionCollider(true);
  if (_doll->WishesController()->IsHasWish() && _doll->IsWishCloudShowed()) {
    // She stops to show what she wants, and walks on as she was.
    const auto movement = _doll->MovementController();
    // Kept before the walk is stopped, since stopping may clear isMoving. WantIt puts it back.
    _wasMoved = movement->isMoving;
    if (_wasMoved) {
      _doll->KillAllMovements();
      movement->StopRandomMoving();
      _doll->currentPosition = STAY;
      _doll->AnimationController()->SetIdleAnimation(STAY, TakerType::CHAIR);
    }
    StartRoutine(WantIt());
  } else {
    AfterMoveFromTaker();
  }
}

Routine PersonageActivity::WantIt() {
  const auto animation = _doll->AnimationController();
  animation->PropsTransitionToIdleAnimation(ActionsTypes::WANT_IT, 0, STAY);
  // Waits for the length of whatever animation plays at this moment.
  co_await Seconds(animation->GetAnimationDuration());
  _doll->MovementController()->isMoving = _wasMoved;
  AfterMoveFromTaker();
}

void PersonageActivity::AfterMoveFromTaker() {
  _doll->currentPosition = STAY;
  _doll->AnimationController()->SetLastIdleAnimation();
  const Ref<Activity> held = _doll->TakerComponent()->TryToFindActivity();
  const bool busy = _doll->isPlayActivity || _doll->isStartActivity;
  // A life buoy is the exception among held things: she has a walk for it, so she sets off even
  // while busy.
  if (!busy || (held && held->activityType == ActivityType::LIFE_BUOY)) _doll->ActivateMoving(SecondsBetween(2, 4));
}

void PersonageActivity::PlayStartDragSound() { LocationSounds::PlayActionSound(ActionsTypes::DOLL_START_DRAG); }

void PersonageActivity::PlayEndDragSound() { LocationSounds::PlayActionSound(ActionsTypes::DOLL_PUT_ON); }

void PersonageActivity::ResetParent() {
  GetNode()->SetParent(startParent);
  isStandedOnTaker = false;
}

void PersonageActivity::FreeTaker() {
  if (!currentTaker) return;
  BackLayer();
  EnableCollider(true);
  // The place does the breaking. currentTaker is not cleared here; that is left to ResetTaker.
  currentTaker->BreakAction(this);
  GetNode()->SetParent(startParent);
}

void PersonageActivity::ResetTaker() {
  isStandedOnTaker = false;
  currentTaker = nullptr;
}

// A walk stopped here does not reach its last steps, so Settle, onStandPosition and the callback
// of MoveOff are skipped.
void PersonageActivity::KillAllMovements() {
  StopRoutines();
  Tween::KillAll(GetNode());
}

// Reads currentTaker untested, so a place must be set when she arrives.
void PersonageActivity::Settle(PersonagePosition position, TakerType chairType) {
  isStandedOnTaker = true;
  _doll->MovementController()->Rotate(currentTaker->IsToRightRoation());
  _doll->currentPosition = position;
  _doll->AnimationController()->SetIdleAnimation(position, chairType);
}

void PersonageActivity::GoStand(std::optional<Vec2> targetPosition) {
  // A given target makes the place's own position unnecessary, but the place itself is still
  // needed for the facing.
  if (!currentTaker || (!targetPosition && !currentTaker->InActivityPosition())) return;
  GetNode()->SetPosition(targetPosition ? *targetPosition : Vec2(currentTaker->InActivityPosition()->Position()));
  Settle(STAY, TakerType::CHAIR);
}

void PersonageActivity::GoSit(TakerType chairType) {
  if (!currentTaker || !currentTaker->InActivityPosition()) return;
  GetNode()->SetPosition(Vec2(currentTaker->InActivityPosition()->Position()));
  Settle(SIT, chairType);
}

void PersonageActivity::GoEndStand(Callback<> actionAnimation, std::optional<Vec2> targetPosition) {
  // The near position is required even with a target, because value_or works out its argument in
  // either case.
  if (!currentTaker || !currentTaker->NearActivityPosition()) return;
  ResetParent();
  GetNode()->SetPosition(targetPosition.value_or(currentTaker->NearActivityPosition()->Position()));
  _doll->currentPosition = STAY;
  actionAnimation();
}

// Time grows with distance, which keeps her speed even: 2 units take 0.6 seconds and 5 take 1.5.
Tween PersonageActivity::GlideTo(Vec2 point) {
  return Tween::Move(GetNode(), point, glm::distance(Vec2(GetNode()->Position()), point) * kStepSecondsPerUnit);
}

Tween PersonageActivity::WalkTo(Vec2 point) {
  _doll->MovementController()->Rotate(point);
  _doll->AnimationController()->SetWalkAnimation();
  return GlideTo(point);
}

Routine PersonageActivity::WalkOn(std::optional<Vec2> point) {
  const Ref<ActivityTaker> place = currentTaker;
  if (!place || (!point && !place->InActivityPosition())) co_return;
  isStandedOnTaker = true;
  const Vec2 spot = point ? *point : Vec2(place->InActivityPosition()->Position());
  // Without a given point she comes by way of the near position, then steps onto the spot.
  // Positions 2 units apart make two legs; 0.05 apart, one.
  if (!point && place->NearActivityPosition() &&
      glm::distance(Vec2(place->NearActivityPosition()->Position()), spot) > kSameSpot) {
    co_await WalkTo(place->NearActivityPosition()->Position());
  }
  co_await WalkTo(spot);
  Settle(STAY, TakerType::CHAIR);
  onStandPosition(GetNode());
}

// Expects a current place that has both a near and an inner position.
Routine PersonageActivity::WalkAndSit(TakerType chairType) {
  const Ref<ActivityTaker> seat = currentTaker;
  isStandedOnTaker = true;
  // Until she reaches the seat she sorts among those on the floor.
  GetNode()->SetParent(startParent);
  co_await WalkTo(seat->NearActivityPosition()->Position());
  // From the near position on she belongs to the seat. She turns the seat's way and glides in,
  // rather than facing the point she moves to.
  GetNode()->SetParent(seat->InActivityPosition());
  _doll->MovementController()->Rotate(seat->IsToRightRoation());
  co_await GlideTo(seat->InActivityPosition()->Position());
  Settle(SIT, chairType);
}

// Here the action waits until she has walked off, whereas EndSitRoutine plays it at once and lets
// her glide away during it.
void PersonageActivity::EndStandRoutine(Ref<ActivityTaker> taker, Callback<> actionAnimation) {
  _doll->AnimationController()->SetWalkAnimation();
  StartRoutine(MoveOff(taker->NearActivityPosition()->Position(), std::move(actionAnimation)));
}

void PersonageActivity::EndSitRoutine(Ref<ActivityTaker> taker, Callback<> actionAnimation) {
  _doll->currentPosition = STAY;
  actionAnimation();
  StartRoutine(MoveOff(taker->NearActivityPosition()->Position(), {}));
}

Routine PersonageActivity::MoveOff(Vec2 point, Callback<> on_arrival) {
  co_await GlideTo(point);
  _doll->currentPosition = STAY;
  on_arrival();
  // After the callback, so the action starts while she still has the place's parent.
  ResetParent();
}

}  // namespace Location
