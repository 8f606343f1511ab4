// What a doll does with an item or on a place is a state: a small object made for one use, played once, and written in
// the steps below. Its timers belong to the doll. A use that they end is followed by a break state; a drag calls
// StopPlay first, perhaps twice. state_factories.h says which state serves which kind.
#pragma once

#include "hub/location/personage/personage.h"

namespace Location {

// Seconds: the bar that fills when it was her wish, and how long she goes on when it was not.
struct UseTimes {
  float wished, otherwise;
};

// The steps that all states share.
class DollState : public Object {
 public:
  Ref<PersonageController> personageController;  // set by the factory

 protected:
  PersonageController& Doll() const { return *personageController; }
  PersonageActivity& DollItem() const { return *Doll().ActivityComponent(); }
  PersonageMovementController& Movement() const { return *Doll().MovementController(); }
  PersonageAnimationController& Animation() const { return *Doll().AnimationController(); }
  PersonageWishController& Wishes() const { return *Doll().WishesController(); }
  Ref<Activity> Held(ActivityType kind) const { return Doll().TakerComponent()->TryToFindActivity(kind); }
  Ref<Activity> Held() const { return Doll().TakerComponent()->TryToFindActivity(); }
  // Her place, if it is of that kind.
  Ref<ActivityTaker> OnPlace(TakerType kind) const;

  void StopMoves() const { Doll().KillAllMovements(); }
  void WalkAfter(int least, int most) const { Doll().ActivateMoving(SecondsBetween(least, most)); }
  void WalkWithin(float seconds) const { Doll().ActivateMoving(Random::Float(0, seconds)); }
  void ShineOn() const { Doll().ShowShine(true); }
  void ShineOff() const { Doll().ShowShine(false); }
  void ColliderOn() const { Doll().EnableMainCollider(true); }
  void DropItems(const ActivityKinds& except = {}) const { Doll().BreakAllActivitiesWithoutTyped(except); }
  void PropsOff() const { Doll().PropsController()->RemoveProps(); }
  void StopIndicator() const { Doll().StopFillCompleteIndicator(); }

  // Standing or seated, as she is. Each stops the cycle under way; so does StopMoves, which leaves one animation of it.
  void Idle() const { Animation().SetIdleAnimation(Doll().currentPosition); }
  void Looped(AnimationKind kind, int index = 0) const;
  void Once(AnimationKind kind, int index = 0) const;
  void OnceThenIdle(AnimationKind kind, int index = 0) const;
  void Cycle(AnimationKind kind) const { Animation().PropsCycleAnimation(kind, Doll().currentPosition); }
  void Tired() const { Once(ActionsTypes::TIRED); }
  float AnimationSeconds() const { return Animation().GetAnimationDuration(); }

  void WishOff() const;  // drops her wish, and she gets no other
  // Both keep her wish, and she gets no other for as long as the use lasts. The first also hides its cloud, for she is
  // busy; the second leaves the cloud as it is, for one that asks for what she lacks next, or at once.
  void WishTimersOff() const;
  void KeepWish() const;
  void WishLater() const { Wishes().StartRestartWish(true); }  // drops it, and she may wish in a minute or two
  void HideCloud() const { Wishes().HideWishCloud(); }
  void AskFor(WishType missing) const { Wishes().ShowWishCloud(missing); }  // a cloud that is no wish
};

struct IActivityState {
  virtual ~IActivityState() = default;
  virtual void Play(Ref<MovableActivity> item) = 0;
  virtual void StopPlay() = 0;
};

struct ITakerState {
  virtual ~ITakerState() = default;
  virtual void Play(Ref<ActivityTaker> place) = 0;
  virtual void StopPlay() = 0;
};

// The base of item states and their break states.
class AActivityState : public DollState, public IActivityState {
 public:
  void Play(Ref<MovableActivity>) override {}
  void StopPlay() override {}

 protected:
  static constexpr int kAboveHerOwn = 2;  // the drag priority of an item that can be taken off her

  void LeavePlace() const { Doll().BreakTakers(); }
  void Props(Ref<Activity> item) const { Doll().PropsController()->SetProps(item->activityType, item->id); }
  void BackgroundOn() const { Doll().isHasBackgroundActivity = true; }  // she idles as one who holds something
  void BackgroundOff() const { Doll().isHasBackgroundActivity = false; }
  bool IsWished(Ref<Activity> item) const { return Wishes().IsItWishedActivity(item->wishType); }
  void BreakAfter(float seconds) const { Doll().DelayBreakCurrentActivity(seconds); }
  // Fills the bar or sets the timer, and then WishOff.
  void UseFor(Ref<Activity> item, UseTimes times) const;

  void CancelTimer() const { Doll().StopDelayBreakActivityCoroutine(); }
  // What most breaks begin with: collider on, timer cancelled, props off.
  void PutDown() const;
  // She keeps walking if she was, and this gives true; else she idles.
  bool WalkOnOrIdle() const;
};

// An item state that a drag cuts short.
class TimedActivityState : public AActivityState {
 public:
  void StopPlay() override;
};

// The break of an item that she used where she stood: empty-handed, she idles, wishes again later and walks on after
// 2 to 4 seconds.
class PutDownAndWalkOnBreak : public AActivityState {
 public:
  void Play(Ref<MovableActivity>) override;
};

// The base of place states and their break states.
class ATakerState : public DollState, public ITakerState {
 public:
  void Play(Ref<ActivityTaker>) override {}
  void StopPlay() override { Animation().ResetLastIdleAnimation(); }

 protected:
  enum class Mood { Rested, Tired };

  void NoItems() const { Doll().SetIsOnExceptionTaker(true); }
  void ItemsAgain() const { Doll().SetIsOnExceptionTaker(false); }
  void Stand() const { DollItem().GoStand(); }
  void StandAt(Ref<Node> spot) const;  // facing right if the spot is turned about y
  void Sit(TakerType seat) const { DollItem().GoSit(seat); }
  // What most places begin with: no items, stand, drop items, shine off.
  void StepOn() const;
  void Props(Ref<ActivityTaker> place) const { Doll().PropsController()->SetProps(place->takerType); }
  bool CameOnHerOwn() const { return Doll().goOnTakerFromRaycast; }
  bool IsWished(Ref<ActivityTaker> place) const;
  void Fill(float seconds) const { Doll().StartFillCompleteIndicator(seconds, ActivitiesTypes::Taker, true); }
  void LeaveAfter(float seconds) const { Doll().DelayBreakCurrentTaker(seconds); }
  // Fills the bar or sets the timer, and then WishOff; the second drops only a wish that is being met.
  void UseFor(Ref<ActivityTaker> place, UseTimes times) const;
  void UseKeepingOtherWish(Ref<ActivityTaker> place, UseTimes times) const;

  void CancelTimer() const { Doll().StopDelayBreakTakerCoroutine(); }
  void StepOff(Mood mood) const;                            // to the near position at once
  void WalkOff(Ref<ActivityTaker> place, Mood mood) const;  // on foot
  void Release() const { DollItem().ResetParent(); }        // where she is
  // The break of most places: timer cancelled, items again, shine on, step off, wish later, walk after 2 to 4 seconds.
  void StandardBreak(Mood mood = Mood::Rested) const;

 private:
  Callback<> PoseFor(Mood mood) const;
};

// A place state that a drag cuts short: items again, the bar stopped, items dropped.
class TimedTakerState : public ATakerState {
 public:
  void StopPlay() override;
};

}  // namespace Location
