// What a doll notices: what lies ahead of her, how she is being swung, and how often she has been played with.
#pragma once

#include "engine/prelude.h"

namespace Location {

class ActivityTaker;
class PersonageController;

// Looks along a level line for a free doll to talk to or a place to use, and reports the first that will do.
class PersonageActivitiesRaycaster : public Component {
 public:
  AUTHORED(PersonageActivitiesRaycaster, Component, _lengthActivitiesRay, _x_ActivitiesRayPosStart,
           _y_ActivitiesRayPosStart, _layerMask);

  void Checking(int direction);
  static bool IsTakerRaycastException(const ActivityTaker& taker);

  Event<Ref<ActivityTaker>> activityRaycasted;
  Event<Ref<PersonageController>> personageRaycasted;

 private:
  float _lengthActivitiesRay = 0, _x_ActivitiesRayPosStart = 0, _y_ActivitiesRayPosStart = 0;
  LayerMask _layerMask = LayerMask::All();
};

// Counts her drags and uses: the dolls that the player likes are the ones called into view.
class PersonagePriorityController : public Component {
 public:
  AUTHORED(PersonagePriorityController, Component);

  void UpPriorityIndex() { ++_priorityIndex; }
  int GetPriorityIndex() const { return _priorityIndex; }

 private:
  int _priorityIndex = 0;
};

// Reports, in each frame of a drag, the side that she trails to: a swing to the left raises toRightDrag.
class PersonageDragDirectionDetector : public Component {
 public:
  AUTHORED(PersonageDragDirectionDetector, Component);

  void StartCheck(bool startCheck) { _startCheck = startCheck; }

  Event<> toRightDrag, toLeftDrag, stay;

 private:
  void OnFrame() override;

  bool _startCheck = false;
  Vec2 _secondPressPos;
};

}  // namespace Location
