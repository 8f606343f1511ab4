// One step of a game that is a fixed chain of steps. Its node is active only during its turn; it calls End when done.
#pragma once

#include "engine/prelude.h"

class MissionBase : public Component {
 public:
  AUTHORED(MissionBase, Component);
  BINDABLE(End);

  void EnableMission();
  void DisableMission() { End(); }
  virtual void End();

  Event<Ref<MissionBase>> OnMissionEnd, OnMissionStart, OnMissionStop;

 protected:
  virtual void Mission() = 0;

  // A mission has at most one of these at a time.
  void StartSideRoutine(Routine routine) { RestartRoutine(_sideRoutine, std::move(routine)); }
  void StopSideRoutine() { _sideRoutine.Stop(); }

 private:
  RoutineHandle _sideRoutine;
};
