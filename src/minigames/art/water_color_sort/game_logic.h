// Water-colour sort: tap a flask to lift it, tap another to pour into it, until each flask holds one colour. Five
// levels in a row; on a first visit the first of them is a single pour shown by a finger.
#pragma once

#include "gameflow/finger/finger_tutorial.h"
#include "minigames/art/water_color_sort/flask.h"
#include "minigames/art/water_color_sort/level_generator.h"

namespace engine {
class Label;
}

namespace Game::DrawClub::WaterColorSort::Scripts {

class GameFactory : public Component {
 public:
  AUTHORED(GameFactory, Component, _flask, _parent);

  Ref<Flask> CreateFlask() const;

 private:
  Ref<Flask> _flask;
  Ref<Node> _parent;
};

// Two taps with a finger: on the first flask, then on the last.
class Tutorial : public Component {
 public:
  AUTHORED(Tutorial, Component);

  static bool IsTutorialCompleted();
  void Initialize(const std::vector<Ref<Flask>>& flasks);
  void HandleFlaskClick(const std::vector<Ref<Flask>>& flasks);

 private:
  static constexpr std::string_view KEY = "Water_Color_Sort_Tutorial";

  void ShowFinger(const Ref<Flask>& flask);

  Owned<QEL_Tutorials::FingerTutorial> _fingerTutorial;
  bool _isInitialized = false;
  int _clickCounter = 0;
};

class GameLogic : public Component {
 public:
  AUTHORED(GameLogic, Component, LevelGenerator, _colorsData, _gameFactory, _distanceBetweenFlasks,
           _flaskPlacementDifference, _tutorial, _roundsText, _roundsPanel, _maxRounds);

  static constexpr int MAX_LIQUIDS_COUNT = 4;

  void Begin() { CreateLevel(); }

  Ref<LevelGeneratorBase> LevelGenerator;

 private:
  void OnFirstFrame() override;
  void CreateLevel();
  void Flask_OnClick(Ref<Flask> flask);
  // Lifts the tapped flask when none is lifted, or lowers it when it is the lifted one.
  void HandleSelection(const Ref<Flask>& flask);
  static bool IsSelectable(const Ref<Flask>& flask);
  static int HandleLiquids(FlaskModel& source, FlaskModel& target);
  void CheckGame();
  void ShowRounds();
  void Finish();

  Asset<ColorsData> _colorsData;
  Ref<GameFactory> _gameFactory;
  float _distanceBetweenFlasks = 3;
  Vec3 _flaskPlacementDifference{3, 2.5f, 0};  // from the flask poured into, to the one that pours
  Ref<Scripts::Tutorial> _tutorial;
  Ref<Label> _roundsText;
  Ref<Node> _roundsPanel;  // hidden until a level is played without the finger
  int _maxRounds = 5;

  int _roundsCounter = 0;
  std::vector<Ref<Flask>> _flasks;  // left to right; only ever added to
  Ref<Flask> _selected;
  bool _inProcess = false;
};

class SceneInitializer : public Component {
 public:
  AUTHORED(SceneInitializer, Component, _gameLogic, _tutorial, _tutorialLevelGenerator, _defaultLevelGenerator);

 private:
  void OnFirstFrame() override;

  Ref<GameLogic> _gameLogic;
  Ref<Scripts::Tutorial> _tutorial;
  Ref<TutorialLevelGenerator> _tutorialLevelGenerator;
  Ref<DefaultLevelGenerator> _defaultLevelGenerator;
};

}  // namespace Game::DrawClub::WaterColorSort::Scripts
