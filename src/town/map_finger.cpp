/*
 * Hides the fade when the step ends, if there is one.
 */
#include "town/map_finger.h"

REGISTER(MapFinger);

void MapFinger::EndStepAction() {
  if (_fadeTutorial) _fadeTutorial->Hide();
}
