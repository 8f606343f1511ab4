// A doll as the place that receives what the player hands her. It decides what she may take where she is, puts each
// kind into one of five slots, and starts and ends her use of it.
#pragma once

#include "hub/items/activity_taker.h"

namespace Location {

class PersonageController;

class PersonageTaker : public ActivityTaker {
 public:
  AUTHORED(PersonageTaker, ActivityTaker, _handLf, _handRt, _middle, _up, _down);

  // Accepting the item that she wishes for marks the wish as met.
  bool IsCanUsed(Ref<Node> target) override;
  void SetActivity(Ref<Activity> target) override;
  void SetActivityPosition(ActivityType kind) override;
  void Action(Ref<Activity> target) override;
  // Given none, it means the first thing that she holds.
  void BreakAction(Ref<Activity> target) override;
  void KillAllMovements();

  // With the item's kind and the doll's node, before the state or the break state plays.
  static inline Event<ActivityType, Ref<Node>> onSetActivity, onBreakActivity;
  static inline Event<ActivityType, Ref<Node>> onSetActivityPosition, onBreakActivityPosition;

 private:
  void OnCreated() override;
  bool IsAllowedOn(TakerType place, ActivityType kind) const;

  Ref<PersonageController> _personageController;
  Ref<Node> _handLf, _handRt, _middle, _up, _down;
};

}  // namespace Location
