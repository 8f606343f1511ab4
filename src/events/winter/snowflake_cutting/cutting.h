// The paper-snowflake game: choose a paper, cut notches into the wedge, watch the whole snowflake change, and finish
// for twenty snowflakes. Left idle, a finger shows a cut.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/ui/button.h"
#include "events/winter/snowflake_cutting/slicing.h"
#include "gameflow/finger/idle_hint.h"
#include "gameflow/missions/mission_base.h"
#include "toolkit/capture/screenshots.h"
#include "toolkit/components/single_sound.h"
#include "toolkit/patterns/coroutine_runner.h"
#include "toolkit/pointer/touch_activity.h"

namespace Cutting {

class CuttingController : public Component {
 public:
  AUTHORED(CuttingController, Component, screenshotMaker, snowflakePart, snowflakePartShadow, snowflakeFull,
           restartButton, slicingMode, _maskCamera, snowflakeMaterialHolder, singleSoundComponent, selectPaperSound,
           cutPaperSound);
  BINDABLE(Restart);

  Event<> OnSnowflakeEdition, OnRestartSnowflakeEdition;

  void UpdateView(Asset<SnowflakeMaterialData> snowflake);
  void OnSnowflakeEdited(bool dirty);
  void UpdateFull();
  void Restart();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void PlayClip(const Asset<engine::Sound>& clip);

  Ref<Tools::ScreenshotMaker> screenshotMaker;
  Ref<SnowflakePart> snowflakePart, snowflakePartShadow;
  Ref<FullSnowflake> snowflakeFull;
  Ref<engine::Button> restartButton;
  Ref<Slicing> slicingMode;
  Ref<Camera> _maskCamera;  // the pictures are always readable here; kept for the scenes that name it
  Ref<SnowflakeMaterialHolder> snowflakeMaterialHolder;
  Ref<ConeGame::SingleSound> singleSoundComponent;
  Asset<engine::Sound> selectPaperSound, cutPaperSound;
};

// The one step of the game: the panels come in, the finish button comes with each cut and goes with each restart.
class CuttingMission : public MissionBase {
 public:
  AUTHORED(CuttingMission, MissionBase, controller, rigthPanel, leftPanel, completeButton, snowflakePreviewObject,
           snowflakePreviewObjectParent, snowflakePart);
  BINDABLE(EndMission);

  static constexpr int kReward = 20;
  static constexpr float kSlideSeconds = 0.8f, kSettleSeconds = 0.5f, kPanelDelaySeconds = 2;

  void ShowPassButton();
  void HidePassButton();
  void EndMission();
  static void ShowWellDonePanel();

 protected:
  void Mission() override;

 private:
  void OnDisabled() override;

  Ref<CuttingController> controller;
  Ref<Additions::RetractableUI::RetractablePanel> rigthPanel, leftPanel;
  Ref<Additions::RetractableUI::RetractableBase> completeButton;
  Ref<Node> snowflakePreviewObject, snowflakePreviewObjectParent, snowflakePart;
  bool _finished = false;
};

// Whenever nobody has touched the screen for a while, the finger draws a cut across the wedge, to and fro.
class CreateSnowFlakeHelper : public QEL_Tutorials::IdleFingerHint {
 public:
  AUTHORED(CreateSnowFlakeHelper, QEL_Tutorials::IdleFingerHint, dragHelpPath);
  BINDABLE(StartHelp, StopHelp, RestartHelp, HelpCutting);

  CreateSnowFlakeHelper() { timeToHelp = 3; }

  void StopHelp() override;
  void RestartHelp() { ResetHelp(); }
  void HelpCutting();

 private:
  void OnFirstFrame() override { StartHelp(); }
  void Help() override { HelpCutting(); }

  std::vector<Ref<Node>> dragHelpPath;
  Tween _cuttingFingerTween;
};

}  // namespace Cutting
