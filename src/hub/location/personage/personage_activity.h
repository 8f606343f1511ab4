// A doll as the item that the player drags. Grabbing her takes her out of whatever she was doing; letting go puts her
// on a place, back on her feet, or into the doll panel. Place states bring her on and off with the moves here.
#pragma once

#include "hub/items/movable_activity.h"
#include "model/actions_types.h"
#include "model/taker_type.h"

namespace Location {

class PersonageController;

class PersonageActivity : public MovableActivity {
 public:
  AUTHORED(PersonageActivity, MovableActivity);

  void Initialize() override;
  void Action(Ref<ActivityTaker> taker) override;
  // Given none, it means the place that she is on.
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void OnDragEnd() override;
  void ClampPosition() override;
  void PlayStartDragSound() override;
  void PlayEndDragSound() override;

  // Dropping her on the place that she wishes for marks the wish as met.
  bool IsCanBeSet(Ref<ActivityTaker> taker);
  void ResetParent();
  void FreeTaker();
  void ResetTaker();
  void KillAllMovements();
  // She idles, and walks on soon unless her hands are busy.
  void AfterMoveFromTaker();

  // At once. They do nothing without the place, or without the position that they need.
  void GoStand(std::optional<Vec2> targetPosition = {});
  void GoSit(TakerType chairType);
  void GoEndStand(Callback<> actionAnimation, std::optional<Vec2> targetPosition = {});
  // On foot.
  void StartStandRoutine(std::optional<Vec2> targetPosition = {}) { StartRoutine(WalkOn(targetPosition)); }
  void StartSitRoutine(TakerType chairType) { StartRoutine(WalkAndSit(chairType)); }
  void EndStandRoutine(Ref<ActivityTaker> taker, Callback<> actionAnimation);
  void EndSitRoutine(Ref<ActivityTaker> taker, Callback<> actionAnimation);

  static inline Event<TakerType, Ref<Node>> onSetOnTaker, onBreakTaker;  // after the state has played
  static inline Event<Ref<PersonageController>> onStartDrag, onEndDrag;  // no end for a drop into the panel
  Event<Ref<Node>> onStandPosition;                                      // the stand routine has arrived

  bool isOnExceptionTaker = false;

 private:
  void OnCreated() override;
  void OnFirstFrame() override {}  // her controller says when
  void OnLateFrame() override;

  void LetGoOfEverything();
  void SetDown();
  void MoveFromTaker();
  void Settle(PersonagePosition position, TakerType chairType);
  Tween GlideTo(Vec2 point);
  Tween WalkTo(Vec2 point);

  Routine WantIt();
  Routine WalkOn(std::optional<Vec2> point);
  Routine WalkAndSit(TakerType chairType);
  Routine MoveOff(Vec2 point, Callback<> on_arrival);

  Ref<PersonageController> _doll;
  bool _wasMoved = false;  // she was walking when she stopped to show her wish
};

}  // namespace Location
