/*
 * Connects the parts of the paper-snowflake game and rewards its end. The controller answers edits
 * of the wedge, choices of paper and the restart button by bringing the whole snowflake up to
 * date, then tells the mission through its two events. The mission shows or hides the finish
 * button on those events, and EndMission closes the game, with the reward and the win panel
 * following after a delay. The helper runs a finger along a path of nodes as the idle hint.
 */
#include "events/winter/snowflake_cutting/cutting.h"

#include "events/winter/hooks/back_button.h"
#include "framework/agents/delayed_call_handler.h"
#include "gameflow/currencies/resource.h"
#include "gameflow/win_panels/win_panel_factory.h"

namespace Cutting {

REGISTER(CuttingController);
REGISTER(CuttingMission);
REGISTER(CreateSnowFlakeHelper);

using QEL_Tutorials::FingerAnimations;

// ---- The controller ----

void CuttingController::OnCreated() {
  snowflakePart->OnDirty.Add(this, &CuttingController::OnSnowflakeEdited);
  snowflakeMaterialHolder->OnMaterialSelected.Add(this, &CuttingController::UpdateView);
  restartButton->clicked.Add(this, &CuttingController::Restart);
}

void CuttingController::OnFirstFrame() {
  // Each paper's pattern is read pixel by pixel when it is chosen: have them ready before the child chooses.
  for (int i = 0; const Asset<SnowflakeMaterialData> paper = snowflakeMaterialHolder->GetDataByIndex(i); ++i) {
    if (paper->texture) paper->texture->AsTexture();
  }
  slicingMode->Run();
  UpdateView(snowflakeMaterialHolder->GetDataByIndex(0));
  snowflakeMaterialHolder->SetDefaultSelected(0);
  if (const Asset<SnowflakeMaterialData>& paper = snowflakePart->GetView()) {
    snowflakeFull->UpdateMesh(*paper, snowflakePart->GetMesh());
  }
  snowflakeFull->UpdateMask(screenshotMaker->CreateScreenshot());
}

void CuttingController::PlayClip(const Asset<engine::Sound>& clip) {
  if (singleSoundComponent && clip) singleSoundComponent->PlaySound(clip);
}

void CuttingController::UpdateView(Asset<SnowflakeMaterialData> snowflake) {
  if (!snowflake) return;
  PlayClip(selectPaperSound);
  snowflakePart->UpdateMaterial(snowflake);
  snowflakeFull->UpdateView(*snowflake);
}

void CuttingController::OnSnowflakeEdited(bool dirty) {
  if (!dirty) return;
  UpdateFull();
  PlayClip(cutPaperSound);
  OnSnowflakeEdition();
}

void CuttingController::UpdateFull() {
  if (const Asset<SnowflakeMaterialData>& paper = snowflakePart->GetView()) {
    snowflakeFull->UpdateMesh(*paper, snowflakePart->GetMesh());
  }
  // The mask is a picture of the scene, so it is taken anew after each edit, even when no paper is
  // chosen and the mesh stays as it was.
  snowflakeFull->UpdateMask(screenshotMaker->CreateScreenshot());
}

void CuttingController::Restart() {
  snowflakePart->Clear();
  snowflakePartShadow->ClearOnlyMesh();
  // Slicing::Clear reads its outline again from the wedge's mesh, so the wedge has to be cleared
  // first; otherwise the next cut would be tested against the old shape.
  slicingMode->Clear();
  snowflakeMaterialHolder->SetDefaultSelected(0);
  UpdateView(snowflakeMaterialHolder->GetDataByIndex(0));
  if (const Asset<SnowflakeMaterialData>& paper = snowflakePart->GetView()) snowflakeFull->UpdateView(*paper);
  UpdateFull();
  OnRestartSnowflakeEdition();
}

// ---- The mission ----

void CuttingMission::Mission() {
  controller->OnSnowflakeEdition.Add(this, &CuttingMission::ShowPassButton);
  controller->OnRestartSnowflakeEdition.Add(this, &CuttingMission::HidePassButton);
  rigthPanel->Show(kSlideSeconds, 1);
  leftPanel->Show(kSlideSeconds, 1);
}

void CuttingMission::OnDisabled() {
  if (!controller) return;
  controller->OnSnowflakeEdition.Remove(this, &CuttingMission::ShowPassButton);
  controller->OnRestartSnowflakeEdition.Remove(this, &CuttingMission::HidePassButton);
}

void CuttingMission::ShowPassButton() {
  // A finished mission must not bring the button back.
  if (!_finished) completeButton->Show(kSlideSeconds, 1);
}

void CuttingMission::HidePassButton() { completeButton->Hide(kSlideSeconds, 1); }

// Once: the button stays under the finger while it slides away, and a second press would pay again.
void CuttingMission::EndMission() {
  if (std::exchange(_finished, true)) return;
  controller->OnSnowflakeEdition.Remove(this, &CuttingMission::ShowPassButton);
  snowflakePart->Deactivate();
  snowflakePreviewObject->SetParent(snowflakePreviewObjectParent);
  // Position and scale are local to the new parent, so the preview glides to that node's origin
  // and to its natural size, wherever it was before.
  Tween::MoveLocal(snowflakePreviewObject, Vec3(0, 0, 0), kSettleSeconds).Ease(Ease::InOutSine);
  Tween::Scale(snowflakePreviewObject, Vec3(1, 1, 1), kSettleSeconds).Ease(Ease::InOutSine);
  rigthPanel->Hide(0, 1);
  leftPanel->Hide(0, 1);
  completeButton->Hide(kSlideSeconds, 1);
  // The 2 seconds leave time for the preview to settle (0.5) and the button to slide out (0.8)
  // before the panel comes.
  DelayedCallHandler::DelayedCall({this, [] { ShowWellDonePanel(); }}, kPanelDelaySeconds);
}

void CuttingMission::ShowWellDonePanel() {
  const Scenes next = Game::Winter::PreviousSceneOrMap();
  ResourceSystem::GetResource(ResourceType::Snowflake)->Add(kReward);
  WinPanelFactory::CreateEventWinPanel<WinterEvent>(ResourceType::Snowflake, next, kReward);
}

// ---- The hint ----

void CreateSnowFlakeHelper::StopHelp() {
  // The path loops forever, so this is what ends the finger's movement.
  _cuttingFingerTween.Kill();
  IdleFingerHint::StopHelp();
}

void CreateSnowFlakeHelper::HelpCutting() {
  // A repeated call leaves a running demonstration alone instead of jumping back to its start. An
  // empty path has no front() to begin from.
  if (_cuttingFingerTween.IsPlaying() || dragHelpPath.empty()) return;
  const Ref<QEL_Tutorials::Finger> shown = TheFinger();
  if (!shown) return;
  shown->GetNode()->SetPosition(dragHelpPath.front()->Position());
  shown->SetAnimation(FingerAnimations::Idle, FingerAnimations::None, true);
  shown->Aim({dragHelpPath.front(), dragHelpPath.back()});
  shown->Show();
  std::vector<Vec3> path;
  for (const Ref<Node>& point : dragHelpPath) path.push_back(point->Position());
  _cuttingFingerTween = Tween::Path(shown->GetNode(), std::move(path), 3, PathShape::CatmullRom)
                            .Ease(Ease::Linear)
                            .Loops(kForever, Loop::BackAndForth);
}

}  // namespace Cutting
