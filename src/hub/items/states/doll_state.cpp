/*
 * Carries out the shared steps from which the states of a doll are written: playing animations in
 * her present position, holding back wishes, timing a use and ending it. The steps reach her
 * through personageController, so it must be set before any of them runs. A use usually ends its
 * Play with a UseFor step, which picks the indicator or a plain timer, and the break steps then
 * undo what the start had set.
 */
#include "hub/items/states/doll_state.h"

namespace Location {

Ref<ActivityTaker> DollState::OnPlace(TakerType kind) const {
  const Ref<ActivityTaker> place = Doll().CurrentTaker();
  // A current place alone is not enough; she must also be on it.
  return Doll().IsOnTaker() && place && place->takerType == kind ? place : nullptr;
}

void DollState::Looped(AnimationKind kind, int index) const {
  Animation().PropsOneAnimation(kind, index, true, Doll().currentPosition);
}

void DollState::Once(AnimationKind kind, int index) const {
  Animation().PropsOneAnimation(kind, index, false, Doll().currentPosition);
}

void DollState::OnceThenIdle(AnimationKind kind, int index) const {
  Animation().PropsTransitionToIdleAnimation(kind, index, Doll().currentPosition);
}

void DollState::WishOff() const {
  Wishes().StartRestartWish(false);
  Wishes().isCanWish = false;
}

void DollState::WishTimersOff() const {
  HideCloud();
  KeepWish();
}

void DollState::KeepWish() const {
  Wishes().StopResetWish();
  Wishes().StopRestartWish();
  Wishes().isCanWish = false;
}

void AActivityState::UseFor(Ref<Activity> item, UseTimes times) const {
  // The wish must be read before WishOff drops it. With times {10, 3}, a wished item fills the bar
  // for 10 seconds and any other is broken off after 3.
  if (IsWished(item)) {
    Doll().StartFillCompleteIndicator(times.wished, ActivitiesTypes::Activity, true);
  } else {
    BreakAfter(times.otherwise);
  }
  WishOff();
}

void AActivityState::PutDown() const {
  ColliderOn();
  CancelTimer();
  PropsOff();
}

bool AActivityState::WalkOnOrIdle() const {
  Movement().isMoving ? Animation().SetWalkAnimation() : Idle();
  return Movement().isMoving;
}

void TimedActivityState::StopPlay() {
  StopIndicator();
  DropItems();
}

void PutDownAndWalkOnBreak::Play(Ref<MovableActivity>) {
  // This comes before Idle, or she would idle as if she still held something.
  BackgroundOff();
  PutDown();
  WishLater();
  Idle();
  WalkAfter(2, 4);
}

void ATakerState::StandAt(Ref<Node> spot) const {
  DollItem().GoStand(spot->Position());
  Movement().Rotate(spot->LocalAngles().y);
}

void ATakerState::StepOn() const {
  NoItems();
  Stand();
  DropItems();
  ShineOff();
}

bool ATakerState::IsWished(Ref<ActivityTaker> place) const {
  // A place that she went to by herself does not count as her wish, even if the kind fits, so she
  // leaves it by the timer.
  return Wishes().IsItWishedActivity(place->wishType) && !CameOnHerOwn();
}

void ATakerState::UseFor(Ref<ActivityTaker> place, UseTimes times) const {
  IsWished(place) ? Fill(times.wished) : LeaveAfter(times.otherwise);
  WishOff();
}

void ATakerState::UseKeepingOtherWish(Ref<ActivityTaker> place, UseTimes times) const {
  // Returning here leaves a wish for something else untouched, unlike UseFor.
  if (!IsWished(place)) return LeaveAfter(times.otherwise);
  Fill(times.wished);
  Wishes().StartRestartWish(false);
}

// It is the doll's, since a break state is gone before she has walked off.
Callback<> ATakerState::PoseFor(Mood mood) const {
  const auto animation = Doll().AnimationController();
  return {animation, [animation, mood] {
            if (mood == Mood::Rested) return animation->SetIdleAnimation(PersonagePosition::STAY);
            animation->PropsOneAnimation(ActionsTypes::TIRED, 0, false, PersonagePosition::STAY);
          }};
}

void ATakerState::StepOff(Mood mood) const { DollItem().GoEndStand(PoseFor(mood)); }

void ATakerState::WalkOff(Ref<ActivityTaker> place, Mood mood) const {
  DollItem().EndStandRoutine(place, PoseFor(mood));
}

void ATakerState::StandardBreak(Mood mood) const {
  CancelTimer();
  // This and ShineOn reverse the NoItems and ShineOff of StepOn.
  ItemsAgain();
  ShineOn();
  StepOff(mood);
  WishLater();
  WalkAfter(2, 4);
}

void TimedTakerState::StopPlay() {
  ATakerState::StopPlay();
  // Without this she would go on refusing items after being dragged off the place.
  ItemsAgain();
  StopIndicator();
  DropItems();
}

}  // namespace Location
