/*
 * Wakes a mission's node for its turn, and puts it to sleep before reporting the end, as a
 * listener may then start the next mission.
 */
#include "gameflow/missions/mission_base.h"

REGISTER(MissionBase);

void MissionBase::EnableMission() {
  GetNode()->Activate();
  Mission();
  OnMissionStart(this);
}

void MissionBase::End() {
  GetNode()->Deactivate();
  OnMissionEnd(this);
  OnMissionStop(this);
}
