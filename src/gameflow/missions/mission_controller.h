// Plays missions one after another: `MissionController: {missionSequence: ./*}`.
#pragma once

#include "gameflow/missions/mission_base.h"
#include "model/scenes.h"

// The last mission finishes the game itself.
class MissionController : public Component {
 public:
  AUTHORED(MissionController, Component, nextScene, missionSequence, useDonePanel, delayAfterLastMission, Index);

  // The first of exactly that class.
  template <class T>
  Ref<T> GetMission() const {
    for (const Ref<MissionBase>& mission : missionSequence) {
      if (&mission->Class() == &T::StaticClass()) return mission.As<T>();
    }
    return {};
  }
  void GetMissionInChildrenObjects() { missionSequence = FindAllBelow<MissionBase>(); }

  Scenes nextScene = Scenes::MainMenu;
  std::vector<Ref<MissionBase>> missionSequence;
  bool useDonePanel = true;  // false: the end routine leaves for nextScene
  float delayAfterLastMission = 0;
  int Index = 0;
  Event<> OnMissionEnded;  // before the next one starts

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;

  virtual void OnMissionEnd(Ref<MissionBase> mission);
  virtual void NextMission() { StartMission(Index + 1); }
  void CallOnMissionEnded() { OnMissionEnded(); }
  void LastMissionCompleted() { StartRoutine(EndRoutine()); }

  void StartMission(int index);  // past the end, none
  int LastIndex() const { return static_cast<int>(missionSequence.size()) - 1; }

 private:
  Routine EndRoutine();
};

// Plays the missions from the enter index to the exit index `loopsCount` times in all, and has an end routine.
class MissionControllerLooped : public MissionController {
 public:
  AUTHORED(MissionControllerLooped, MissionController, loopEnterIndex, loopExitIndex, loopsCount);

  int LoopsCount() const { return loopsCount; }
  int CompletedLoopsCount() const { return _completedLoopsCount; }

  // Each leaves the loop: after this pass, after this mission, at once.
  void SoftExitFromLoop() { _completedLoopsCount = loopsCount + 1; }
  void ExitFromLoop();
  void HardExitFromLoop();

 protected:
  void OnMissionEnd(Ref<MissionBase> mission) override;
  void NextMission() override;

 private:
  bool HasPassesLeft() const { return _completedLoopsCount < loopsCount; }
  void ReportIfOutside(int index, std::string_view which) const;

  int loopEnterIndex = 0, loopExitIndex = 0, loopsCount = 0;
  int _completedLoopsCount = 0;  // grows as the first mission of a pass ends
  bool _exitFromLoop = false;
};
