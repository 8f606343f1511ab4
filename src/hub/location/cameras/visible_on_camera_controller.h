// Keeps the view from being empty. Whenever a swipe comes to rest it holds one doll who is in view for a while, and
// calls others in until there are enough.
#pragma once

#include "toolkit/patterns/subscriber.h"

namespace Location {

class PersonageController;

class VisibleOnCameraController : public Subscriber {
 public:
  AUTHORED(VisibleOnCameraController, Subscriber, _minCountVisibleDolls, _yMIN, _yMAX);

 private:
  void OnEnabled() override;
  void BringDollsIntoView();
  // To a spot of the view where she is in no game's way.
  void CallIn(PersonageController& doll, const Rect& spots) const;

  int _minCountVisibleDolls = 0;
  float _yMIN = 0, _yMAX = 0;  // where they are called to
  float _xMIN = 0, _xMAX = 0;  // of the camera's centre
};

}  // namespace Location
