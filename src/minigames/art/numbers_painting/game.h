// The paint scene: the picture chosen in the selection, the game state that the rest of the scene talks to, the way
// back, and the end: 30 diamonds and the common panel, or for a picture that was complete already its own panel with
// a reset.
#pragma once

#include "minigames/art/numbers_painting/boosters.h"
#include "minigames/art/numbers_painting/camera_touch_zoom.h"
#include "minigames/art/numbers_painting/game_interfaces.h"
#include "minigames/art/numbers_painting/painters.h"
#include "toolkit/cameras/camera_components.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class ScrollView;
}  // namespace engine

namespace Game::DrawClub::NumbersPainting::Scripts {

class BombPainter;
class BrushPainter;
class CameraTouchZoom;
class ColorButton;
class ColorButtonsHandler;
class ColorCurrentNumber;
class InitializeSettings;
class NumbersPaintingTutorial;
class Puzzle;
class RewardedBooster;
class ScaleButton;
class SnapshotCreator;
class TapOnBooster;
class TapPainter;
class UI;
class WaitForSelectColor;

using ::Game::Scripts::Interfaces::IUICameraProvider;

struct AudioMaterials {
  static constexpr std::string_view BOMB_FIRE = "Wick_bomb_2";
  static constexpr std::string_view BOMB_EXPLODE = "Sight shot";
  static constexpr std::string_view BOMB_APPEARANCE = "The appearance of the sight";
  static constexpr std::string_view BUCKET_USAGE = "32";
  static constexpr std::string_view BRUSH_USAGE = "magic_loop";
  static constexpr std::string_view CLICK_ON_BOOSTER = "PressedOnBuckets1";
  static constexpr std::string_view CHANGE_COLOR_NUMBER = "ChangeColor";
  static constexpr std::string_view COMPLETE_PAINTING = "complete2";
  static constexpr std::string_view COMPLETE_COLOR_NUMBER = "slide Pre cotton";
  static constexpr std::string_view COMPLETE_COLOR_PART = "Click Painting Full animation";
};

class Game : public Component,
             public ICurrentColor,
             public IColorNumberChanger,
             public IColorNumberChangerNotifier,
             public IColorizeNotifier,
             public IGameState,
             public IGameCompletionNotifier,
             public IBackButtonClickHandler {
 public:
  AUTHORED(Game, Component);

  static constexpr int TUTORIAL_PICTURE = -1;

  void Initialize(Ref<Puzzle> puzzle, int puzzleID);
  void LoadProgress();
  void ChangeNumber(int number) override;
  int ID() const override { return _colorID; }
  bool IsCompleted() const override { return _isCompleted; }
  // The back button.
  void Handle() override;

 private:
  void Puzzle_OnPartColored(int number);
  void Puzzle_OnNumberColored(int number);
  void Puzzle_OnCompleted();
  void Writer_OnCompletedPictureLoaded();
  void HandleComplete();

  Ref<Puzzle> _puzzle;
  int _puzzleID = 0;
  int _colorID = -1;
  bool _isCompleted = false;
};

class GameFactory : public Component {
 public:
  AUTHORED(GameFactory, Component, _uiPrefab, _colorButtonPrefab);

  // None, with an error, when there is no such picture.
  Ref<Puzzle> CreatePuzzle(int id) const;
  Ref<UI> CreateUI() const;
  Ref<ColorButton> CreateColorButton(Ref<Node> parent) const;

 private:
  Ref<Node> _uiPrefab;
  Ref<ColorButton> _colorButtonPrefab;
};

// The scene's own panel, for a picture that was complete when it opened: its button starts the picture afresh.
class WinPanel : public Component {
 public:
  AUTHORED(WinPanel, Component, _resetButton);

  void Initialize(int puzzleID) { _puzzleID = puzzleID; }
  void Activate() { GetNode()->Activate(); }
  void OnReloadPress();

 private:
  void OnCreated() override;

  Ref<Button> _resetButton;
  int _puzzleID = 0;
};

class UI : public Component, public IGameCompletion {
 public:
  AUTHORED(UI, Component, _canvases, _colorButtonsHandler, _boosterButtonsHolder, _backButton, _disableablesGO,
           _winPanel, _scaleButton, _rewardedBooster, _colorButtonsScrollRect);

  void Initialize(const IUICameraProvider& cameraProvider, IColorNumberChanger& colorNumberChanger,
                  IColorizeNotifier& colorizeNotifier, ICameraScaler& cameraScaler,
                  IBackButtonClickHandler& backButtonClickHandler);
  // Hides what the end leaves no use for.
  void OnComplete() override;

  const Ref<ColorButtonsHandler>& ColorButtonsHandler() const { return _colorButtonsHandler; }
  const Ref<BoosterButtonsHolder>& BoosterButtonsHolder() const { return _boosterButtonsHolder; }
  const Ref<Scripts::WinPanel>& WinPanel() const { return _winPanel; }
  const Ref<Scripts::ScaleButton>& ScaleButton() const { return _scaleButton; }
  const Ref<Scripts::RewardedBooster>& RewardedBooster() const { return _rewardedBooster; }
  const Ref<ScrollView>& ColorButtonsScrollRect() const { return _colorButtonsScrollRect; }
  Ref<BoosterButton> LampBoosterButton() const;

 private:
  std::vector<Ref<Canvas>> _canvases;
  Ref<Scripts::ColorButtonsHandler> _colorButtonsHandler;
  Ref<Scripts::BoosterButtonsHolder> _boosterButtonsHolder;
  Ref<Button> _backButton;
  std::vector<Ref<Node>> _disableablesGO;
  Ref<Scripts::WinPanel> _winPanel;
  Ref<Scripts::ScaleButton> _scaleButton;
  Ref<Scripts::RewardedBooster> _rewardedBooster;
  Ref<ScrollView> _colorButtonsScrollRect;
};

// The end of the picture: the camera back to the full view and still, the interface cleared, and then either the
// reward with the common panel a moment later, or, for a picture that was complete when it opened, its own panel.
class CompleteGameState {
 public:
  static constexpr int REWARD = 30;
  static constexpr float SECONDS_BEFORE_PANEL = 3;

  CompleteGameState(IGameCompletionNotifier& gameCompletionNotifier, ICameraHandler& cameraHandler,
                    Ref<Scripts::WinPanel> winPanel, Ref<Component> runner, std::vector<IGameCompletion*> completions);

 private:
  void OnCompleted(GameCompletionType type);

  std::vector<IGameCompletion*> _completions;
  ICameraHandler& _cameraHandler;
  Ref<Scripts::WinPanel> _winPanel;
  Ref<Component> _runner;  // runs the delay before the common panel
};

class SceneInitializer : public Component {
 public:
  AUTHORED(SceneInitializer, Component, _cameraTouchZoom, _camera, _snapshotCreator, _game, _gameFactory, _tapPainter,
           _brushPainter, _bombPainter, _waitForSelectColor, _colorCurrentNumbers, _tapOnBooster, _initializeSettings,
           _numbersPaintingTutorial);

  static constexpr float REPLAY_SECONDS = 2;

 private:
  void OnFirstFrame() override;
  void RegisterBoosters(const Ref<BoosterButtonsHolder>& holder, const Ref<Puzzle>& puzzle);
  void InitializeColorButtons(const Ref<Puzzle>& puzzle, const Ref<ColorButtonsHandler>& handler);
  void TryToInitializeTutorial(UI& ui, const Ref<Puzzle>& puzzle);

  Ref<CameraTouchZoom> _cameraTouchZoom;
  Ref<Camera> _camera;
  Ref<SnapshotCreator> _snapshotCreator;
  Ref<Scripts::Game> _game;
  Ref<GameFactory> _gameFactory;
  Ref<TapPainter> _tapPainter;
  Ref<BrushPainter> _brushPainter;
  Ref<BombPainter> _bombPainter;
  Ref<WaitForSelectColor> _waitForSelectColor;
  std::vector<Ref<ColorCurrentNumber>> _colorCurrentNumbers;
  Ref<TapOnBooster> _tapOnBooster;
  Ref<InitializeSettings> _initializeSettings;
  Ref<NumbersPaintingTutorial> _numbersPaintingTutorial;

  int _puzzleID = 0;
  BoosterUsageFlag _flag;
  std::vector<std::unique_ptr<IBoosterUsageCondition>> _conditions;
  std::unique_ptr<BoostersHandlerRedirect> _redirect;
  std::unique_ptr<CompleteGameState> _completeGameState;
};

}  // namespace Game::DrawClub::NumbersPainting::Scripts
