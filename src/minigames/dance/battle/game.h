// The dance battle: two dolls on a stage answer the same row of move cards against the clock. Each answered card is
// a point; when the time is up the higher score wins, and a tie is the player's.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"
#include "gameflow/rounds/characters_preview.h"
#include "minigames/dance/battle/dancer.h"
#include "minigames/dance/battle/input.h"
#include "minigames/dance/battle/views.h"
#include "minigames/shared/animated_speaker.h"
#include "minigames/shared/reaction_voice.h"

namespace Game::DanceClub::DanceBattle::Scripts {

namespace Core {

// The match has one clock, and several components hold it. BonusFactory listens to OnCompleted for
// as long as it is enabled, and TimerView does the drawing, so nothing here formats the time.
class Timer : public Component {
 public:
  AUTHORED(Timer, Component, _timeForRound, _timeForTick);

  void Initialize(Ref<UserInterface::TimerView> timerView);
  void Begin();
  // Neither the active flag nor an upper limit is looked at. With 43 seconds on the clock a bonus
  // of 5 gives 48, which is above the default _timeForRound of 45.
  void AddTime(float seconds) { _time += seconds; }
  // Only the flag falls. _time keeps its value for whoever reads Time() afterwards, and this call
  // does not raise OnCompleted.
  void Stop() { _isActive = false; }
  float Time() const { return _time; }

  Event<> OnCompleted;

 private:
  void OnPhysicsStep() override;

  static constexpr std::string_view _tickSound = "tick";
  float _timeForRound = 45;
  float _timeForTick = 5;
  float _time = 0;
  bool _isActive = false;
  // Not in the AUTHORED list, so it stays empty until Initialize hands it over.
  Ref<UserInterface::TimerView> _timerView;
};

// One dancer's way through the cards.
class GameProcess : public Object {
 public:
  static constexpr int START_NUMBER = 5;

  // The input system and the runner have no field in this class, so whatever the process needs
  // from them has to be arranged during construction.
  GameProcess(Ref<CharacterModule::Character> character, Ref<UserInterface::ActionsViewContainer> actionsViewContainer,
              InputSystems::IInputSystem& inputSystem, Ref<ActionsProvider> actionsProvider, Ref<Component> runner,
              Ref<ActionInfoProvider> actionInfoProvider, bool isNeedSpeaker);

  void Begin();
  // From now on her taps are ignored, and a half-answered card stays so.
  void Stop();
  // AiInputSystem asks its provider for the card at this index and taps that card's moves. The
  // index must therefore name the same card that InputsHandler was given; if the two came apart,
  // the opponent's taps would be judged against another card.
  int ActionIndex() const { return _actionIndex; }
  // The reference leads into InputsHandler, whose SetAction overwrites the card in place. Copy the
  // Card if it has to outlast the move to the next one.
  const Card& CurrentActionDanceBattle() const { return _inputsHandler->CurrentActionDanceBattle(); }
  Ref<UserInterface::ActionsViewContainer> ActionsViewContainer() const { return _actionsViewContainer; }
  Ref<CharacterModule::Character> Dancer() const { return _character; }

  Event<Card> OnWrongInput;
  Event<Card> OnSucceededInput;

 private:
  void InputSystem_OnInput(int actionID);
  void InputsHandler_OnSucceededInput(Card card);
  void InputsHandler_OnWrongInput(Card card);
  void Next();

  Ref<CharacterModule::Character> _character;
  Ref<UserInterface::ActionsViewContainer> _actionsViewContainer;
  Ref<ActionsProvider> _actionsProvider;
  Ref<ActionInfoProvider> _actionInfoProvider;
  // Keeps both the current card and the moves still to be tapped, so the process has no second
  // copy of the card that could go stale. It lives and dies with the process.
  Owned<InputsHandler> _inputsHandler;
  int _actionIndex = 0;
  bool _isCompleted = false;
  bool _isNeedSpeaker = false;
  bool _isSpeakerWasUsed = false;
};

}  // namespace Core

namespace BonusModule {

// A clock that rises from the bottom edge; a tap on it gives more time.
class Bonus : public Component, public PressListener {
 public:
  AUTHORED(Bonus, Component, _speed, _heightForDisable);

  Event<Ref<Bonus>> OnClicked;

 private:
  void OnFrame() override;
  // Raised as the finger goes down, without waiting for its release. The bonus does not hide
  // itself or touch the clock here; both are left to the listener, which learns from the argument
  // which bonus was hit.
  void OnFingerDown(const FingerEvent&) override { OnClicked(this); }

  float _speed = 2;
  float _heightForDisable = 6;
};

class BonusFactory : public Component {
 public:
  AUTHORED(BonusFactory, Component, _camera, _template, _delay, _timer, _spawnBorderHorizontal);

  // Goes through the one handle, so that a second call starts the spawning afresh instead of
  // leaving two routines to send out bonuses side by side.
  void Activate() { RestartRoutine(_spawning, Spawn()); }

 private:
  static constexpr float kBonusSeconds = 5;

  // The subscription lasts from enabling to disabling. The timer has to be set by the time this
  // runs, since it is used without a test; only the removal allows for a timer that is already
  // gone.
  void OnEnabled() override { _timer->OnCompleted.Add(this, &BonusFactory::Timer_OnCompleted); }
  void OnDisabled() override {
    if (_timer) _timer->OnCompleted.Remove(this);
  }
  Routine Spawn();
  Ref<Bonus> Take();
  void Bonus_OnClicked(Ref<Bonus> bonus);
  void Timer_OnCompleted();

  Ref<Camera> _camera;
  Ref<Bonus> _template;
  float _delay = 10;
  // Authored apart from the timers of Game and SceneInitializer. All three have to point at the
  // same clock, or the bonuses would follow the end of a different round.
  Ref<Core::Timer> _timer;
  float _spawnBorderHorizontal = 1;
  std::vector<Ref<Bonus>> _bonuses;
  RoutineHandle _spawning;
};

}  // namespace BonusModule

namespace UserInterface {

class UI : public Component {
 public:
  AUTHORED(UI, Component, _canvases, TimerView, PlayerActionsViewContainer, EnemyActionsViewContainer, UiInputSystem,
           PlayerScoreView, EnemyScoreView, ParticleToScoreEffect, InputPanel);

  void Initialize(Ref<Camera> camera);

  // The type is written with its namespace because the field bears the same name, which hides the
  // type inside this class. ParticleToScoreEffect below needs the same.
  Ref<UserInterface::TimerView> TimerView;
  Ref<ActionsViewContainer> PlayerActionsViewContainer, EnemyActionsViewContainer;
  Ref<InputSystems::UiInputSystem> UiInputSystem;
  Ref<ScoreView> PlayerScoreView, EnemyScoreView;
  Ref<UserInterface::ParticleToScoreEffect> ParticleToScoreEffect;
  Ref<Node> InputPanel;

 private:
  std::vector<Ref<Canvas>> _canvases;
};

}  // namespace UserInterface

namespace Core {

class Game;

// The end of the match: the verdict, the pay at once, and the panel a little later.
struct GameFinishHandler {
  // The struct keeps no state, so all that the ending touches comes in as arguments. The scores
  // are passed by value: a point counted after the call cannot change the verdict.
  void Handle(GameProcess& playerGameProcess, GameProcess& enemyGameProcess,
              Ref<UserInterface::ActionsViewContainer> playerActionsViewContainer,
              Ref<UserInterface::ActionsViewContainer> enemyActionsViewContainer, int scorePlayer, int scoreEnemy,
              Ref<CharacterModule::Character> playerCharacter, Ref<CharacterModule::Character> enemyCharacter,
              Ref<Component> runner, Ref<Particles> winParticle, Ref<Particles> loseParticle, Ref<Node> inputPanel);
};

class Game : public Component {
 public:
  AUTHORED(Game, Component, _actionsProvider, _aiInputSystem, _timer, _bonusFactory, _winParticle, _loseParticle,
           _actionInfoProvider, _actionHighlightParticle, _charactersPreview, _tutorialDelay);

  // Takes what belongs to the two dancers and cannot be authored on this component. It has to come
  // before play, because the fields it fills start out empty.
  void Initialize(Ref<CharacterModule::Character> playerCharacter,
                  Ref<UserInterface::ActionsViewContainer> playerActionsViewContainer,
                  Ref<InputSystems::UiInputSystem> playerInputSystem, Ref<CharacterModule::Character> enemyCharacter,
                  Ref<UserInterface::ActionsViewContainer> enemyActionsViewContainer,
                  Ref<UserInterface::ScoreView> playerScoreView, Ref<UserInterface::ScoreView> enemyScoreView,
                  Ref<UserInterface::ParticleToScoreEffect> particleToScoreEffect, Ref<Node> inputPanel);
  // Starts only the preview and no clock. The opponent is not stored in a field;
  // CharactersPreview_OnComplete receives her again as its argument. The leading :: matters: this
  // type says which doll is meant, while CharacterModule::Character is the dancer on the stage.
  void Begin(::Character opponent) { _charactersPreview->Activate(opponent); }

  int ScorePlayer() const { return _scorePlayer; }
  int ScoreEnemy() const { return _scoreEnemy; }

 private:
  // The length of each array is deduced from its list, so a sound can be added without changing a
  // count.
  static constexpr std::array _correctSounds{"zumclub_20", "zumclub_21", "zumclub_22"};
  static constexpr std::array _wrongSounds{"zumclub_9", "zumclub_10", "zumclub_11", "zumclub_12"};

  void OnEnabled() override;
  void OnDisabled() override;
  void CharactersPreview_OnComplete(::Character opponent);
  void Timer_OnCompleted();
  void Player_OnSucceededInput(Card card);
  void Player_OnWrongInput(Card card);
  // The opponent has no handler for wrong answers. AiInputSystem sends all the moves of her
  // current card in one go: for a card with moves 3 and 7, the 3 opens the window and the 7
  // completes the card at once.
  void Enemy_OnSucceededInput(Card card);
  void ActivateTutorial();
  void PlayVoiceReaction(std::string_view name) { _reactions.Say(name); }
  void StopTutorial();

  Ref<ActionsProvider> _actionsProvider;
  Ref<InputSystems::AiInputSystem> _aiInputSystem;
  Ref<Core::Timer> _timer;
  Ref<BonusModule::BonusFactory> _bonusFactory;
  Ref<Particles> _winParticle, _loseParticle;
  Ref<ActionInfoProvider> _actionInfoProvider;
  Ref<Particles> _actionHighlightParticle;
  Ref<CharactersPreview> _charactersPreview;
  float _tutorialDelay = 3;

  ReactionVoice _reactions;  // one line in five seconds at most
  GameFinishHandler _gameFinishHandler;
  // Owned here, while AiInputSystem keeps only a Ref to the process it was given and reads its
  // ActionIndex before each answer. That process has to live as long as the opponent's routine
  // runs.
  Owned<GameProcess> _playerGameProcess, _enemyGameProcess;
  Ref<InputSystems::UiInputSystem> _playerInputSystem;
  Ref<UserInterface::ScoreView> _playerScoreView, _enemyScoreView;
  int _scorePlayer = 0, _scoreEnemy = 0;
  Ref<CharacterModule::Character> _playerCharacter, _enemyCharacter;
  Ref<UserInterface::ActionsViewContainer> _playerActionsViewContainer, _enemyActionsViewContainer;
  Ref<UserInterface::ParticleToScoreEffect> _particleToScoreEffect;
  Ref<Node> _inputPanel;
  Tween _tutorial;
};

}  // namespace Core

// The stage: where the dolls stand, between speakers that pulse at full strength.
class Environment : public Component {
 public:
  AUTHORED(Environment, Component, PlayerParent, EnemyParent, _animatedSpeakers);

  Ref<Node> PlayerParent, EnemyParent;

 private:
  void OnCreated() override {
    // Each entry of the authored list must be set, as it is called without a test. An empty list
    // simply leaves the stage without pulsing speakers.
    for (const Ref<AnimatedSpeaker>& speaker : _animatedSpeakers) speaker->ApplyAnimationAmplitude(1);
  }

  std::vector<Ref<AnimatedSpeaker>> _animatedSpeakers;
};

// Holds the templates and hands out copies, so the authored objects themselves stay unchanged.
// Each call makes another copy: two dancers take two calls of CreateCharacter, and a repeated call
// never returns the earlier one.
class GameFactory : public Component {
 public:
  AUTHORED(GameFactory, Component, _ui, _character, _environment);

  // No parent is given to the copies here, so placing them is up to the caller; Environment offers
  // PlayerParent and EnemyParent for the dancers.
  Ref<UserInterface::UI> CreateUI() const { return MakeCopy(_ui); }
  Ref<CharacterModule::Character> CreateCharacter() const { return MakeCopy(_character); }
  Ref<Scripts::Environment> CreateEnvironment() const { return MakeCopy(_environment); }

 private:
  Ref<UserInterface::UI> _ui;
  Ref<CharacterModule::Character> _character;
  Ref<Scripts::Environment> _environment;
};

// Stands last in its scene, so that all it calls has been created.
class SceneInitializer : public Component {
 public:
  AUTHORED(SceneInitializer, Component, _game, _gameFactory, _camera, _actionInfoProvider, _actionsFactory, _timer,
           _enemyColor, _enemyCharacters);

 private:
  void OnCreated() override;
  void CheckAuthoring() override;

  Ref<Core::Game> _game;
  Ref<GameFactory> _gameFactory;
  Ref<Camera> _camera;
  Ref<Core::ActionInfoProvider> _actionInfoProvider;
  Ref<Core::ActionsFactory> _actionsFactory;
  Ref<Core::Timer> _timer;
  Color _enemyColor;
  std::vector<::Character> _enemyCharacters;
};

}  // namespace Game::DanceClub::DanceBattle::Scripts
