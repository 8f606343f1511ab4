/*
 * Drives a chain of missions: the end of one leads through OnMissionEnd to NextMission and on to
 * StartMission, which stores Index and enables the mission there. The looped controller picks the
 * next index in its own way and starts the end routine after the last mission.
 */
#include "gameflow/missions/mission_controller.h"

#include "framework/scenes/scene_loader.h"

REGISTER(MissionController);
REGISTER(MissionControllerLooped);

void MissionController::OnEnabled() {
  for (const Ref<MissionBase>& mission : missionSequence)
    mission->OnMissionEnd.AddOnce(this, &MissionController::OnMissionEnd);
}

void MissionController::OnDisabled() {
  for (const Ref<MissionBase>& mission : missionSequence) {
    if (mission) mission->OnMissionEnd.Remove(this);
  }
}

void MissionController::OnFirstFrame() {
  for (const Ref<MissionBase>& mission : missionSequence) mission->GetNode()->Deactivate();
  StartMission(Index);
}

void MissionController::OnMissionEnd(Ref<MissionBase>) {
  CallOnMissionEnded();
  if (Index < LastIndex()) NextMission();
}

void MissionController::StartMission(int index) {
  if (index > LastIndex()) return;
  Index = index;
  missionSequence.at(index)->EnableMission();
}

Routine MissionController::EndRoutine() {
  co_await Seconds(delayAfterLastMission);
  if (!useDonePanel) SceneLoader::SwitchToScene(nextScene);
}

void MissionControllerLooped::ExitFromLoop() {
  SoftExitFromLoop();
  // Index jumps to the exit while the current mission is still running. When that one ends,
  // NextMission finds the flag and starts the mission after the exit: with an exit index of 3,
  // mission 4.
  _exitFromLoop = true;
  Index = loopExitIndex;
}

void MissionControllerLooped::HardExitFromLoop() {
  // The current mission is fetched before ExitFromLoop moves Index; afterwards the lookup would
  // give the exit mission instead.
  const Ref<MissionBase> current = missionSequence.at(Index);
  ExitFromLoop();
  current->End();
}

void MissionControllerLooped::OnMissionEnd(Ref<MissionBase>) {
  CallOnMissionEnded();
  if (Index < LastIndex() || HasPassesLeft()) {
    NextMission();
  } else {
    LastMissionCompleted();
  }
}

void MissionControllerLooped::NextMission() {
  if (std::exchange(_exitFromLoop, false)) return StartMission(Index + 1);
  // Counting comes before the jump back. With enter 1, exit 3 and three passes, the count becomes
  // 1, 2 and 3 as mission 1 ends; mission 3 leads back at 1 and 2 but goes on to mission 4 at 3.
  if (HasPassesLeft() && Index == loopEnterIndex) ++_completedLoopsCount;
  if (HasPassesLeft() && Index == loopExitIndex) return StartMission(loopEnterIndex);
  ReportIfOutside(loopExitIndex, "Exit");
  ReportIfOutside(loopEnterIndex, "Enter");
  StartMission(Index + 1);
}

void MissionControllerLooped::ReportIfOutside(int index, std::string_view which) const {
  if (index > LastIndex())
    Log::Warning("<b><color=red>ОШИБКА: </color> Loop {} Index выходит за Mission Sequence</b> ", which);
}
