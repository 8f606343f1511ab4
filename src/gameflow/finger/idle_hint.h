// A hint that the finger gives whenever nobody has touched the screen for `timeToHelp` seconds, and takes back at the
// next touch: the watch starts again then. A game says what the finger shows (Help), and may end more on a stop.
//
//   class PuzzleHelper : public IdleFingerHint { void Help() override { TheFinger()->... } };
#pragma once

#include "gameflow/finger/finger.h"
#include "toolkit/patterns/coroutine_runner.h"
#include "toolkit/pointer/touch_activity.h"

namespace QEL_Tutorials {

class IdleFingerHint : public Component, public Game::Cooking::ICoroutineRunner {
 public:
  AUTHORED_TEMPLATE(Component, finger, timeToHelp);

  RoutineHandle Run(Routine routine) override { return StartRoutine(std::move(routine)); }

  // Watches afresh.
  void StartHelp();
  // The finger goes, and the watch with it until the next start.
  virtual void StopHelp();
  void ResetHelp() {
    StopHelp();
    StartHelp();
  }

 protected:
  // Once the watch is quiet for long enough, and again each time after that.
  virtual void Help() = 0;
  // The watch, made now if need be but left stopped until StartHelp.
  void WatchLater();
  // The finger given, or else the first free one of the scene, kept from then on.
  Ref<Finger> TheFinger();

  Ref<Finger> finger;
  float timeToHelp = 5;

 private:
  void Watch();

  Owned<Additions::Utils::TouchActivity> _touchActivity;
};

}  // namespace QEL_Tutorials
