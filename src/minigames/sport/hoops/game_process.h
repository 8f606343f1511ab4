// Hoops: a race against the clock and another doll, in which pressing the next hoop's colour jumps into it.
#pragma once

#include "engine/render/particles/particles.h"
#include "gameflow/rounds/characters_preview.h"
#include "gameflow/rounds/countdown.h"
#include "gameflow/scores/score_service.h"
#include "minigames/shared/reaction_voice.h"
#include "minigames/sport/hoops/character.h"
#include "minigames/sport/hoops/controls.h"
#include "toolkit/cameras/camera_components.h"

namespace Game::SportClub::Hoops::Scripts {

// Gathers the parts of the race's screen, so that SceneInitializer and GameProcess reach them
// through one reference.
class UI : public Component {
 public:
  AUTHORED(UI, Component, InputsSystem, TimerView, Countdown, InputPanel, ScoreView);

  Ref<UiInputsSystem> InputsSystem;
  // The fields bear the names of their types, so the types are qualified; otherwise the name would
  // change its meaning inside the class.
  Ref<Scripts::TimerView> TimerView;
  Ref<::Countdown> Countdown;
  Ref<Scripts::InputPanel> InputPanel;
  Ref<Scripts::ScoreView> ScoreView;
};

class GameFactory : public Component {
 public:
  AUTHORED(GameFactory, Component, _character, _ui);

  // Each call makes a new copy, so the player and the enemy, both made here, keep separate scores
  // and states.
  Ref<Character> CreateCharacter() const { return MakeCopy(_character); }
  Ref<UI> CreateUI() const { return MakeCopy(_ui); }

 private:
  Ref<Character> _character;
  Ref<UI> _ui;
};

// Runs the race from event to event, and as ICurrentID tells the buttons which colour is right
// without their knowing the track.
class GameProcess : public Component, public ICurrentID {
 public:
  AUTHORED(GameProcess, Component, _charactersPreview, _camera, _fitSprite, _hoopsFactory, _playerStartPoint,
           _enemyGameProcess, _completeParticle, _characterParticleDiff);

  void Initialize(Ref<Character> player, Ref<Character> enemy, ::Character enemyType, Ref<UI> ui,
                  Ref<FixedUpdateTimer> timer);
  // Needs a hoop in the player's row, so it must not be called before HoopsFactory has laid out
  // its columns in its first frame; from then on each removal adds a column and keeps the row
  // filled.
  int CurrentID() const override { return _hoopsFactory->GetCurrentHoop(kPlayerRow)->ID; }

 private:
  // The row that HoopsFactory places at full scale; later rows are shifted and scaled from it.
  static constexpr int kPlayerRow = 0;
  static constexpr std::array _correctSounds{"zumclub_17", "zumclub_20", "zumclub_21"};
  static constexpr std::array _wrongSounds{"zumclub_9", "zumclub_10", "zumclub_11", "zumclub_12"};

  void CharactersPreview_OnComplete();
  void OnArrived();
  void Countdown_OnComplete();
  void InputsSystem_OnPressed(int id);
  void Timer_OnCompleted();
  void UpdateScore() { _ui->ScoreView->SetScore(_player->Score); }
  Routine ShowResult();

  Ref<CharactersPreview> _charactersPreview;
  Ref<Camera> _camera;
  Ref<Drawable> _fitSprite;
  Ref<HoopsFactory> _hoopsFactory;
  Ref<Node> _playerStartPoint;
  Ref<EnemyGameProcess> _enemyGameProcess;
  Ref<Particles> _completeParticle;
  Vec3 _characterParticleDiff;
  // The dolls, the UI and the timer are handed over by Initialize and are empty until then.
  Ref<Character> _player, _enemy;
  Ref<UI> _ui;
  Ref<FixedUpdateTimer> _timer;
  const ScoreService _scoreService{"Hoops_score", &ScoreContainerHandlers::LeaderboardGameScoreHandler};
  ReactionVoice _reactions;
};

// Stands last in its scene, so that all it calls has been created.
class SceneInitializer : public Component {
 public:
  AUTHORED(SceneInitializer, Component, _gameFactory, _cameraFollow, _gameProcess, _hoopsFactory, _fixedUpdateTimer,
           _enemySpawnPoint, _endlessObjects, _enemyCharacters);

 private:
  void OnCreated() override;
  Ref<Character> InitializePlayer();
  Ref<Character> InitializeEnemy(::Character enemyType);

  Ref<GameFactory> _gameFactory;
  Ref<Game::Scripts::Common::CameraFollow> _cameraFollow;
  Ref<GameProcess> _gameProcess;
  Ref<HoopsFactory> _hoopsFactory;
  Ref<FixedUpdateTimer> _fixedUpdateTimer;
  Ref<Node> _enemySpawnPoint;
  std::vector<Ref<EndlessObject>> _endlessObjects;
  // The two have to differ, or a player who is the first would meet her double.
  std::array<::Character, 2> _enemyCharacters{};  // the second stands in when the player is the first
};

}  // namespace Game::SportClub::Hoops::Scripts
