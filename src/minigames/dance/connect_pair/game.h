// The pair game on the DJ remote: rounds of dolls hidden behind the remote's buttons, each doll behind two. A found
// pair stays open; a round won is cheered and danced; the game ends after the last round or when the moves run out,
// and pays the diamonds that have reached the counter.
#pragma once

#include "characters/character_config.h"
#include "engine/animation/clips/clip_player.h"
#include "engine/ui/canvas.h"
#include "gameflow/flights/collector_counter_view.h"
#include "media/audio/playing_sound.h"
#include "minigames/dance/connect_pair/rules.h"
#include "minigames/shared/animated_speaker.h"

namespace Game::DanceClub::ConnectPair::Scripts {

struct RoundData {
  RECORD(MovesCount, PairsCount, ButtonIds, PodiumIds, Reward);

  int MovesCount = 0;
  int PairsCount = 0;
  std::vector<int> ButtonIds;  // the main buttons that take part
  std::vector<int> PodiumIds;  // two for each pair
  int Reward = 0;
};

class RoundsDataProvider : public Component {
 public:
  AUTHORED(RoundsDataProvider, Component, Rounds);

  std::vector<RoundData> Rounds;  // in the order in which they are played

 private:
  void CheckAuthoring() override;
};

// The look of the doll of each pair, the same in every round.
class CompositeSkinsHolder : public Component {
 public:
  AUTHORED(CompositeSkinsHolder, Component, Skins);

  std::vector<Asset<ScriptableCompositeSkin>> Skins;
};

// The cheer of a won round: a word, a shout and a splash of particles.
class WinEffect : public Component {
 public:
  AUTHORED(WinEffect, Component, _particleSystem, _animator, _text, _congratulations);

  void Play() { RestartRoutine(_routine, Show()); }

  Event<> OnCompleted;

 private:
  Routine Show();

  Ref<Particles> _particleSystem;
  Ref<ClipPlayer> _animator;
  Ref<Label> _text;
  std::vector<std::string> _congratulations;  // keys of texts
  RoutineHandle _routine;
};

// The show after the cheer: every doll of the round dances on her lit podium under the disco ball.
class CompleteRoundPresentation : public Component {
 public:
  AUTHORED(CompleteRoundPresentation, Component, _discoBall);

  void Initialize(std::vector<Ref<Podium>> podiums) { _podiums = std::move(podiums); }
  void ActivatePresentation() { RestartRoutine(_routine, Present()); }

  Event<> OnPresentationCompleted;

 private:
  static constexpr float kDanceSeconds = 4;

  Routine Present();

  Ref<DiscoBall> _discoBall;
  std::vector<Ref<Podium>> _podiums;
  RoutineHandle _routine;
};

// The game's tune, as loud as the fader says, with its notes and speakers.
class SceneMusic : public Component {
 public:
  AUTHORED(SceneMusic, Component, _animatedSpeakers, _notesParticles, _minNotesRate, _maxNotesRate, _minMusicVolume,
           _maxMusicVolume);

  void Initialize(::Game::Scripts::Observable::IObservableValue<float>& volume);

 private:
  static constexpr std::string_view kMusic = "ZUM Kerfa Music 9 Loop";

  void OnDestroyed() override { _playingSound.Stop(); }
  void Volume_OnChanged(float value);

  std::vector<Ref<AnimatedSpeaker>> _animatedSpeakers;
  std::vector<Ref<Particles>> _notesParticles;
  float _minNotesRate = 0, _maxNotesRate = 3;
  float _minMusicVolume = 0.1f, _maxMusicVolume = 1;
  PlayingSound _playingSound;
};

class UI : public Component {
 public:
  AUTHORED(UI, Component, _canvases, MovesText, CollectorCounterView, MovesProgressBar);

  Ref<Label> MovesText;
  Ref<::CollectorCounterView> CollectorCounterView;
  Ref<UserInterface::MovesProgressBar> MovesProgressBar;

  void Initialize(Ref<Camera> camera);

 private:
  std::vector<Ref<Canvas>> _canvases;
};

class GameFactory : public Component {
 public:
  AUTHORED(GameFactory, Component, _character, _remoteControl, _ui);

  Ref<CharacterModule::Character> CreateCharacter() const { return MakeCopy(_character); }
  Ref<RemoteControlModule::RemoteControl> CreateRemoteControl() const { return MakeCopy(_remoteControl); }
  Ref<Scripts::UI> CreateUI() const { return MakeCopy(_ui); }

 private:
  Ref<CharacterModule::Character> _character;
  Ref<RemoteControlModule::RemoteControl> _remoteControl;
  Ref<Scripts::UI> _ui;
};

class Game : public Component {
 public:
  static constexpr int PAIR = 2;

  AUTHORED(Game, Component, _completeRoundPresentation, _roundsDataProvider, _gameFactory, _podiums,
           _compositeSkinsHolder, _dataRepository, _inputButtonClickHandler, _buttonBonusInitializer, _winEffect,
           _tutorial);

  void Initialize(Ref<RemoteControlModule::RemoteControl> remote, Ref<UserInterface::MovesProgressBar> bar,
                  Ref<CollectorCounterView> counter);
  int CurrentRound() const { return _currentRound; }

 private:
  static constexpr float kSecondsToPanel = 1;
  static constexpr Vec3 kOffStage{-20, 0, 0};

  void OnDestroyed() override;
  void CreateCharacters();
  void StartNewRound();
  void InputButtonClickHandler_OnRoundComplete();
  void CompleteGame();
  void Presentation_OnCompleted();

  Ref<CompleteRoundPresentation> _completeRoundPresentation;
  Ref<RoundsDataProvider> _roundsDataProvider;
  Ref<GameFactory> _gameFactory;
  std::vector<Ref<Podium>> _podiums;
  Ref<CompositeSkinsHolder> _compositeSkinsHolder;
  Ref<Core::DataRepository> _dataRepository;
  Ref<Core::InputButtonClickHandler> _inputButtonClickHandler;
  Ref<Core::InputButtonBonusInitializer> _buttonBonusInitializer;
  Ref<WinEffect> _winEffect;
  Ref<Core::Tutorial> _tutorial;

  Ref<RemoteControlModule::RemoteControl> _remoteControl;
  Ref<UserInterface::MovesProgressBar> _movesProgressBar;
  Ref<CollectorCounterView> _collectorCounterView;
  int _currentRound = 0;
  std::vector<Ref<CharacterModule::Character>> _characters;
  Core::ButtonPairMapping _buttonAndPairMapping;
  bool _isCompleted = false;
};

// Stands last in its scene, so that all it calls has been created.
class SceneInitializer : public Component {
 public:
  AUTHORED(SceneInitializer, Component, _camera, _gameFactory, _game, _sceneMusic, _diamondInputTypeHandler,
           _activityButtonsHandler);

 private:
  static constexpr int kDiamondBonus = 5;

  void OnCreated() override;

  Ref<Camera> _camera;
  Ref<GameFactory> _gameFactory;
  Ref<Scripts::Game> _game;
  Ref<SceneMusic> _sceneMusic;
  Ref<Core::DiamondInputTypeHandler> _diamondInputTypeHandler;
  Ref<ActivityButtonsHandler> _activityButtonsHandler;
};

}  // namespace Game::DanceClub::ConnectPair::Scripts
