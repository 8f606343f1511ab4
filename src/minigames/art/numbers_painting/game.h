// The paint scene: the picture chosen in the selection, the game state that the rest of the scene talks to, the way
// back, and the end: 30 diamonds and the common panel, or for a picture that was complete already its own panel with
// a reset.
#pragma once

#include "minigames/art/numbers_painting/boosters.h"
#include "minigames/art/numbers_painting/painters.h"

namespace engine {
class Button;
class Camera;
}  // namespace engine

namespace Game::DrawClub::NumbersPainting::Scripts {

class BombPainter;
class BrushPainter;
class CameraTouchZoom;
class ColorButton;
class ColorButtonsHandler;
class NumbersPaintingTutorial;
class Puzzle;
class RewardedBooster;
class ScaleButton;
class SnapshotCreator;
class TapPainter;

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

NAMED_ENUM(GameCompletionType, FromInitialization, FromGameProcess);

class Game : public Component, public ICurrentColor {
 public:
  AUTHORED(Game, Component);

  static constexpr int TUTORIAL_PICTURE = -1;

  void Initialize(Ref<Puzzle> puzzle, int puzzleID);
  void LoadProgress();
  void ChangeNumber(int number);
  int ID() const override { return _colorID; }
  bool IsCompleted() const { return _isCompleted; }
  const Ref<Puzzle>& GetPuzzle() const { return _puzzle; }
  // The back button.
  void Handle();

  Event<int> OnPartColored, OnNumberColored, OnNumberChanged;
  Event<GameCompletionType> OnCompleted;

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
  Ref<Node> CreateUI() const;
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

class UI : public Component {
 public:
  AUTHORED(UI, Component, _colorButtonsHandler, _boosterButtonsHolder, _backButton, _disableablesGO, _winPanel,
           _scaleButton, _rewardedBooster);

  void Initialize(Ref<Game> game, CameraTouchZoom& camera);
  // At completion.
  void OnComplete();

  const Ref<ColorButtonsHandler>& ColorButtonsHandler() const { return _colorButtonsHandler; }
  const Ref<BoosterButtonsHolder>& BoosterButtonsHolder() const { return _boosterButtonsHolder; }
  const Ref<Scripts::WinPanel>& WinPanel() const { return _winPanel; }
  const Ref<Scripts::ScaleButton>& ScaleButton() const { return _scaleButton; }
  const Ref<Scripts::RewardedBooster>& RewardedBooster() const { return _rewardedBooster; }
  Ref<BoosterButton> LampBoosterButton() const;

 private:
  Ref<Scripts::ColorButtonsHandler> _colorButtonsHandler;
  Ref<Scripts::BoosterButtonsHolder> _boosterButtonsHolder;
  Ref<Button> _backButton;
  std::vector<Ref<Node>> _disableablesGO;
  Ref<Scripts::WinPanel> _winPanel;
  Ref<Scripts::ScaleButton> _scaleButton;
  Ref<Scripts::RewardedBooster> _rewardedBooster;
};

class SceneInitializer : public Component {
 public:
  AUTHORED(SceneInitializer, Component, _cameraTouchZoom, _snapshotCreator, _game, _gameFactory, _tapPainter,
           _brushPainter, _bombPainter, _numbersPaintingTutorial, _reward, _secondsBeforePanel);

  static constexpr float REPLAY_SECONDS = 2;

  const Ref<Scripts::UI>& GetUI() const { return _ui; }

 private:
  void OnFirstFrame() override;
  void RegisterBoosters(Ref<BoosterButtonsHolder> holder, Ref<Puzzle> puzzle);
  void InitializeColorButtons(const Ref<Puzzle>& puzzle, const Ref<ColorButtonsHandler>& handler);
  void TryToInitializeTutorial();
  void Game_OnCompleted(GameCompletionType type);

  Ref<CameraTouchZoom> _cameraTouchZoom;
  Ref<SnapshotCreator> _snapshotCreator;
  Ref<Scripts::Game> _game;
  Ref<GameFactory> _gameFactory;
  Ref<TapPainter> _tapPainter;
  Ref<BrushPainter> _brushPainter;
  Ref<BombPainter> _bombPainter;
  Ref<NumbersPaintingTutorial> _numbersPaintingTutorial;
  int _reward = 30;
  float _secondsBeforePanel = 3;

  Ref<Scripts::UI> _ui;
  int _puzzleID = 0;
  BoosterUsageFlag _flag;
  std::vector<std::unique_ptr<IBoosterUsageCondition>> _conditions;
  std::unique_ptr<BoostersHandlerRedirect> _redirect;
};

}  // namespace Game::DrawClub::NumbersPainting::Scripts
