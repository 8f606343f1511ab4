// The first visit paints the tutorial picture with a finger and a voice: choose the colour, colour its regions, use
// the lamp. The end of the steps marks the tutorial as done; until then only that picture opens.
#pragma once

#include "engine/prelude.h"
#include "gameflow/finger/finger_tutorial.h"

namespace Game::DrawClub::NumbersPainting::Scripts {

class BoosterButton;
class BoosterButtonsHolder;
class CameraTouchZoom;
class ColorButtonsHandler;
class Game;
class Puzzle;
class ScaleButton;
class TapPainter;
class UI;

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

  void Construct(CameraTouchZoom* camera, Ref<UI> ui) { _cameraTouchZoom = camera, _ui = std::move(ui); }
  void Handle() override;

 private:
  CameraTouchZoom* _cameraTouchZoom = nullptr;
  Ref<UI> _ui;
};

class FingerStep : public TutorialStep {
 public:
  AUTHORED(FingerStep, TutorialStep, _fingerScale);

 protected:
  void TapAt(Vec2 world, bool onInterface, float turn);
  void StopFinger();

  float _fingerScale = 0.5f;
  Owned<QEL_Tutorials::FingerTutorial> _fingerTutorial;
};

class WaitForSelectColor : public FingerStep {
 public:
  AUTHORED(WaitForSelectColor, FingerStep);

  void Construct(Ref<Game> game, Ref<ColorButtonsHandler> handler) {
    _game = std::move(game), _handler = std::move(handler);
  }
  void Handle() override;

 private:
  Ref<Game> _game;
  Ref<ColorButtonsHandler> _handler;
};

class ColorCurrentNumber : public FingerStep {
 public:
  AUTHORED(ColorCurrentNumber, FingerStep);

  void Construct(Ref<Game> game) { _game = std::move(game); }
  void Handle() override;

 private:
  void PointAtNextRegion();

  Ref<Game> _game;
  bool _voiceWasPlayed = false;
};

class TapOnBooster : public FingerStep {
 public:
  AUTHORED(TapOnBooster, FingerStep);

  void Construct(Ref<UI> ui) { _ui = std::move(ui); }
  void Handle() override;

 private:
  Ref<UI> _ui;
};

class EnableDisablePainter : public TutorialStep {
 public:
  AUTHORED(EnableDisablePainter, TutorialStep, _active);

  void Construct(Ref<TapPainter> painter) { _tapPainter = std::move(painter); }
  void Handle() override;

 private:
  Ref<TapPainter> _tapPainter;
  bool _active = true;
};

class NumbersPaintingTutorial : public Component {
 public:
  AUTHORED(NumbersPaintingTutorial, Component, _tutorialSteps);

  void Begin(UI& ui, Ref<Game> game, CameraTouchZoom& camera, Ref<TapPainter> painter);
  bool IsRunning() const { return _index < std::ssize(_tutorialSteps); }

 private:
  void Step_OnCompleted();
  void HandleCurrent();

  std::vector<Ref<TutorialStep>> _tutorialSteps;
  int _index = 0;
};

}  // namespace Game::DrawClub::NumbersPainting::Scripts
