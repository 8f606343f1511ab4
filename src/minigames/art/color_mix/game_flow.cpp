/*
 * Runs the round from its timed opening to the paid and ranked result. The opening generates the
 * colours and queues delayed calls for the camera, the panels and the tutorial. Later the first
 * canvasCleaned event brings up the final button, and PlayFinal starts a routine that puts the
 * tools away, reads the match once, and gives that same percent to the bar, the diamonds and the
 * leaderboard.
 */
#include "minigames/art/color_mix/game_flow.h"

#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "framework/agents/delayed_call_handler.h"
#include "framework/scenes/character_transfer_info.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"
#include "minigames/art/color_mix/color_mixer.h"
#include "minigames/art/color_mix/color_variants.h"
#include "minigames/art/color_mix/painting.h"
#include "minigames/shared/leaderboard_ending.h"

namespace ColorMix {
namespace {

constexpr float kShownY = -100;
constexpr float kShowSeconds = 0.2f;
constexpr float kTutorialDelay = 0.5f;
constexpr float kSecondsToRead = 5;

}  // namespace

REGISTER(ColorMixTutorial);
REGISTER(ResultCheckerController);
REGISTER(CompleteIndicatorController);
REGISTER(FinalController);
REGISTER(SceneInitializer);

void ResultCheckerController::OnCreated() {
  maxRewardCount = 30;
  if (maxRewardText) maxRewardText->text = std::to_string(maxRewardCount);
}

int ResultCheckerController::GetResultInPercent() const { return colorMixer->GetResult(); }

void CompleteIndicatorController::OnCreated() {
  rectTransform = UiRect::Of(GetNode());
  // Show(false) slides back to this height, so it is read before the first Show can move the bar.
  startPos = rectTransform->At().y;
}

std::string_view CompleteIndicatorController::VoiceFor(int percent) {
  if (percent <= 0) return {};
  // Each bound belongs to the better line: 49 gives zumclub_65, 50 gives zumclub_66 and 90 gives
  // zumclub_67.
  if (percent < 50) return "zumclub_65";
  if (percent < 90) return "zumclub_66";
  return "zumclub_67";
}

void CompleteIndicatorController::Show(bool show) {
  const Vec2 at = rectTransform->At();
  rectTransform->SlideTo({at.x, show ? kShownY : startPos}, kShowSeconds);
}

void CompleteIndicatorController::FillIndicator(int percent) {
  AudioController::PlaySound("SFX_sticker_in");
  if (const std::string_view voice = VoiceFor(percent); !voice.empty()) VoicePlayer::PlayVoiceAsSolo(voice);
  Tween::Value<float>(this, 0, static_cast<float>(percent), fillDuration, [this](float value) {
    text->text = fmt::format("{}%", static_cast<int>(value));
  }).Ease(Ease::Linear);
  const Vec2 size = filled->OwnSize();
  // The width runs in proportion from minPos to maxPos: with the defaults 44 and 470, 50 percent
  // gives 0.5 * 426 + 44 = 257. The finish event hangs on this tween, not on the one that counts
  // up the text.
  Tween::Value<float>(this, size.x, GetValue(percent, maxPos, minPos), fillDuration,
                      [this, size](float width) { filled->SetSize({width, size.y}); })
      .Ease(Ease::Linear)
      .Then(this, [] { finish(); });
}

void CompleteIndicatorController::FillCrystal(int percent, int totalCrystallsCount) {
  Tween::Value<float>(this, 0, static_cast<float>(totalCrystallsCount), fillDuration, [this](float value) {
    textCrystals->text = std::to_string(static_cast<int>(value));
  }).Ease(Ease::Linear);
  const Vec2 at = crystal->At();
  Tween::Value<float>(this, at.x, GetValue(percent, maxPosCrystal, minPosCrystal), fillDuration, [this, at](float x) {
    crystal->SetAt({x, at.y});
  }).Ease(Ease::Linear);
}

void FinalController::OnEnabled() {
  paintProcessController->canvasCleaned.Add(this, &FinalController::ShowFinalButton);
}

void FinalController::OnDisabled() {
  if (paintProcessController) paintProcessController->canvasCleaned.Remove(this);
}

void FinalController::ShowFinalButton() {
  // canvasCleaned can fire many times in a round. Without this guard a bake after PlayFinal could
  // bring the button back.
  if (std::exchange(isFinalButtonShowed, true)) return;
  finalButton->Show();
}

void FinalController::PlayFinal() {
  if (std::exchange(isFinished, true)) return;
  StartRoutine(Final());
  AudioController::PlaySound("SFX_puzzle_done");
}

Routine FinalController::Final() {
  finalButton->Hide();
  brushPanel->HidePanel();
  ColorsPanel->HidePanel();
  Tween::MoveX(papers, 0, movementDuration);
  completeIndicatorController->Show(true);
  co_await Seconds(movementDuration);

  const int percent = resultChecker->GetResultInPercent();
  // The division drops the remainder: 85 percent of 30 diamonds is 2550 / 100 = 25.
  const int diamonds = resultChecker->GetResultInCrystalls(percent);
  completeIndicatorController->FillIndicator(percent);
  completeIndicatorController->FillCrystal(percent, diamonds);
  // The wait starts together with the fills, so with the default fillDuration of 1.5 seconds the
  // full bar stands for about 3.5 seconds before the leaderboard.
  co_await Seconds(kSecondsToRead);

  const Score score(CharacterTransferInfo::SkinVariant->Name(), percent);
  EndWithLeaderboard<ColorMixLeaderboardWinPanel>(_scoreService, score, diamonds, Scenes::DrawClubLocation);
}

void SceneInitializer::OnFirstFrame() {
  _colorVariantsGenerator->GenerateColorVariants();
  // The three delays all count from the first frame. With the default times the camera moves from
  // 1.2 to 2.4 seconds, the paints start at 1.6 and the brush at 2.1, so both panels set off while
  // the camera is still moving.
  DelayedCallHandler::DelayedCall({this, &SceneInitializer::MoveCamera}, _cameraMoveTime);
  DelayedCallHandler::DelayedCall({this, &SceneInitializer::ShowColors}, _timeToShowColors + _cameraMoveTime);
  DelayedCallHandler::DelayedCall({this, &SceneInitializer::ShowBrush}, _timeToShowBrush + _cameraMoveTime);
}

void SceneInitializer::MoveCamera() {
  // Half the width to be shown, divided by the aspect, is the half height that it needs. A width
  // of 24 at aspect 2 needs 24 / 2 / 2 = 6, which beats the default 5.2; at aspect 3 it needs only
  // 4, and 5.2 holds.
  const float size = std::max(_finalCameraScale, _fitWidth / 2 / _camera->Aspect());
  Tween::Move(_camera->GetNode(), _endCameraPosition, _cameraMoveTime);
  Tween::Field(Ref<Camera>(_camera), &Camera::half_height, size, _cameraMoveTime);
}

void SceneInitializer::ShowColors() {
  _colorPanelMover->ShowPanel();
  AudioController::PlaySound("SFX_panel_1_whoosh");
}

void SceneInitializer::ShowBrush() {
  _brushPanelMover->ShowPanel();
  AudioController::PlaySound("SFX_panel_1_whoosh");
  DelayedCallHandler::DelayedCall({this, &SceneInitializer::StartTutorial}, kTutorialDelay);
}

void SceneInitializer::StartTutorial() {
  _tutorialBase->Init();
  VoicePlayer::PlayVoiceAsSolo("zumclub_64");
}

}  // namespace ColorMix
