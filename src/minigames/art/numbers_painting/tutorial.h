// The first visit paints the tutorial picture with a finger and a voice: choose the colour, colour its regions, use
// the lamp. The end of the steps marks the tutorial as done; until then only that picture opens.
#pragma once

#include "engine/prelude.h"
#include "gameflow/finger/finger_tutorial.h"
#include "minigames/art/numbers_painting/game_interfaces.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace Game::DrawClub::NumbersPainting::Scripts {

class BoosterButton;
class BoosterButtonsHolder;
class CameraTouchZoom;
class ColorButtonsHandler;
class Puzzle;
class ScaleButton;
class TapPainter;

struct TutorialInfo {
  static constexpr std::string_view TUTORIAL_KEY = "NumbersPainting_Tutorial";
  static bool IsCompleted();
  static void SetCompleted();
};

class TutorialStep : public Component {
 public:
  AUTHORED(TutorialStep, Component);

  virtual void Handle() {}
  void Complete() { OnCompleted(); }

  Event<> OnCompleted;
};

// Everything off but what the later steps switch on.
class InitializeSettings : public TutorialStep {
 public:
  AUTHORED(InitializeSettings, TutorialStep);

  void Construct(Ref<CameraTouchZoom> cameraTouchZoom, Ref<BoosterButtonsHolder> boosterButtonsHolder,
                 Ref<ScrollView> colorButtonsScrollRect, Ref<ColorButtonsHandler> colorButtonsHandler,
                 Ref<ScaleButton> scaleButton);
  void Handle() override;

 private:
  Ref<CameraTouchZoom> _cameraTouchZoom;
  Ref<BoosterButtonsHolder> _boosterButtonsHolder;
  Ref<ScrollView> _colorButtonsScrollRect;
  Ref<ColorButtonsHandler> _colorButtonsHandler;
  Ref<ScaleButton> _scaleButton;
};

class FingerStep : public TutorialStep {
 public:
  AUTHORED(FingerStep, TutorialStep, _fingerScale);

 protected:
  // At a widget, the finger keeps out of sight while something else of the interface covers it.
  void TapAt(QEL_Tutorials::Place place, bool onInterface, float turn);
  void StopFinger();

  float _fingerScale = 0.5f;
  Owned<QEL_Tutorials::FingerTutorial> _fingerTutorial;
};

class WaitForSelectColor : public FingerStep {
 public:
  AUTHORED(WaitForSelectColor, FingerStep);

  void Construct(IColorNumberChangerNotifier* colorNumberChangerNotifier,
                 Ref<ColorButtonsHandler> colorButtonsHandler) {
    _colorNumberChangerNotifier = colorNumberChangerNotifier, _colorButtonsHandler = colorButtonsHandler;
  }
  void Handle() override;

 private:
  IColorNumberChangerNotifier* _colorNumberChangerNotifier = nullptr;
  Ref<ColorButtonsHandler> _colorButtonsHandler;
};

class ColorCurrentNumber : public FingerStep {
 public:
  AUTHORED(ColorCurrentNumber, FingerStep);

  void Construct(Ref<Puzzle> puzzle, IColorizeNotifier* colorizeNotifier) {
    _puzzle = puzzle, _colorizeNotifier = colorizeNotifier;
  }
  void Handle() override;

 private:
  void PointAtNextRegion();

  Ref<Puzzle> _puzzle;
  IColorizeNotifier* _colorizeNotifier = nullptr;
  bool _voiceWasPlayed = false;
};

class TapOnBooster : public FingerStep {
 public:
  AUTHORED(TapOnBooster, FingerStep);

  void Construct(Ref<BoosterButtonsHolder> boosterButtonsHolder) { _boosterButtonsHolder = boosterButtonsHolder; }
  void Handle() override;

 private:
  Ref<BoosterButtonsHolder> _boosterButtonsHolder;
  Ref<BoosterButton> _boosterButton;
};

// Lets the child colour by taps, or keeps the fingers for the step at hand.
class EnableDisablePainter : public TutorialStep {
 public:
  AUTHORED(EnableDisablePainter, TutorialStep, _tapPainter, _active);

  void Handle() override;

 private:
  Ref<TapPainter> _tapPainter;
  bool _active = true;
};

class NumbersPaintingTutorial : public Component {
 public:
  AUTHORED(NumbersPaintingTutorial, Component, _tutorialSteps);

  void Begin();

 private:
  void Step_OnCompleted();
  void HandleCurrent();

  std::vector<Ref<TutorialStep>> _tutorialSteps;
  int _index = 0;
};

}  // namespace Game::DrawClub::NumbersPainting::Scripts
