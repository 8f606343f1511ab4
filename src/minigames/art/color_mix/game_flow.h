// The colour-mix game: the camera comes in over the table, the paints and the brush slide in, and a two-step lesson
// shows the first dip and the first stroke. Once something has been painted, the final button lets the child show
// her mix: the papers slide aside, a bar fills to how close it came to the sample, and that share of 30 diamonds is
// paid and ranked.
#pragma once

#include "gameflow/scores/score_service.h"
#include "gameflow/tutorials/tutorial_base.h"
#include "gameflow/win_panels/confirm_button.h"
#include "toolkit/widgets/panels.h"

namespace engine {
class Camera;
class Label;
}  // namespace engine

namespace ColorMix {

class ColorMixer;
class ColorVariantsGenerator;
class PaintProcessController;

// Its steps are taken by the bottles and the paper.
class ColorMixTutorial : public TutorialBase {
 public:
  AUTHORED(ColorMixTutorial, TutorialBase);
};

class ResultCheckerController : public Component {
 public:
  AUTHORED(ResultCheckerController, Component, colorMixer, maxRewardText);

  int GetResultInPercent() const;
  int GetResultInCrystalls(int percent) const { return percent * maxRewardCount / 100; }
  int MaxRewardCount() const { return maxRewardCount; }

 private:
  void OnCreated() override;

  Ref<ColorMixer> colorMixer;
  Ref<Label> maxRewardText;
  int maxRewardCount = 30;
};

// The bar that fills to the match, with the diamonds that it earns.
class CompleteIndicatorController : public Component {
 public:
  AUTHORED(CompleteIndicatorController, Component, filled, crystal, text, textCrystals, fillDuration, maxPos, minPos,
           maxPosCrystal, minPosCrystal);

  static inline Event<> finish;  // the bar is full

  static float GetValue(int percent, float maxPosition, float minPosition) {
    return static_cast<float>(percent) / 100 * (maxPosition - minPosition) + minPosition;
  }
  // The line that praises a match: none for nothing, then better ones for a half and for nine tenths.
  static std::string_view VoiceFor(int percent);

  void Show(bool show);
  void FillIndicator(int percent);
  void FillCrystal(int percent, int totalCrystallsCount);

 private:
  void OnCreated() override;

  Ref<UiRect> filled, crystal;
  Ref<Label> text, textCrystals;
  float fillDuration = 1.5f;
  Ref<UiRect> rectTransform;
  float startPos = 0;
  float maxPos = 470, minPos = 44, maxPosCrystal = 218, minPosCrystal = -200;
};

class FinalController : public Component {
 public:
  AUTHORED(FinalController, Component, paintProcessController, resultChecker, completeIndicatorController, brushPanel,
           ColorsPanel, papers, finalButton, movementDuration);
  BINDABLE(PlayFinal);

  static constexpr std::string_view kScores = "Player";

  void PlayFinal();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void ShowFinalButton();
  Routine Final();

  Ref<PaintProcessController> paintProcessController;
  Ref<ResultCheckerController> resultChecker;
  Ref<CompleteIndicatorController> completeIndicatorController;
  Ref<PanelMover> brushPanel, ColorsPanel;
  Ref<Node> papers;
  Ref<Game::Scripts::Components::ConfirmButton> finalButton;
  float movementDuration = 0.8f;
  bool isFinished = false, isFinalButtonShowed = false;
  ScoreService _scoreService{std::string(kScores), &ScoreContainerHandlers::LeaderboardGameScoreHandler};
};

class SceneInitializer : public Component {
 public:
  AUTHORED(SceneInitializer, Component, _colorVariantsGenerator, _camera, _cameraMoveTime, _endCameraPosition,
           _finalCameraScale, _fitWidth, _timeToShowColors, _timeToShowBrush, _colorPanelMover, _brushPanelMover,
           _tutorialBase);

 private:
  void OnFirstFrame() override;
  void MoveCamera();
  void ShowColors();
  void ShowBrush();
  void StartTutorial();

  Ref<ColorVariantsGenerator> _colorVariantsGenerator;
  Ref<Camera> _camera;
  float _cameraMoveTime = 1.2f;
  Vec3 _endCameraPosition;
  float _finalCameraScale = 5.2f;
  float _fitWidth = 0;  // the least width in world units that the camera comes to show
  float _timeToShowColors = 0.4f, _timeToShowBrush = 0.9f;
  Ref<PanelMover> _colorPanelMover, _brushPanelMover;
  Ref<ColorMixTutorial> _tutorialBase;
};

}  // namespace ColorMix
