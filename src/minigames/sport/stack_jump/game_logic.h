// Stack jump: pillows slide in, faster and faster, and a tap makes the doll jump so that each ends up beneath her.
#pragma once

#include "gameflow/finger/finger_tutorial.h"
#include "gameflow/scores/score_service.h"
#include "minigames/shared/reaction_voice.h"
#include "minigames/sport/stack_jump/bonus_activators.h"

// Declares the rules of a round and the parts that set its scene up. SceneInitializer has
// GameFactory copy the doll, the surroundings and the UI from their originals, then passes them to
// GameLogic. GameLogic serves two roles for others: as the multiplier provider it can hold all
// pillows still, and as a bonus activator it passes a bonus to the activator that handles it. Its
// public part is what a mega jump also needs to send pillows, score and move the camera.
class Countdown;

namespace Game::SportClub::StackJump::Scripts::inline Core {

class Tutorial : public Component {
 public:
  AUTHORED(Tutorial, Component);

  bool IsTutorialCompleted() const;
  void Complete();

 private:
  static constexpr std::string_view STACK_JUMP_TUTORIAL_KEY = "STACK_JUMP_TUTORIAL";
};

class GameFactory : public Component {
 public:
  AUTHORED(GameFactory, Component, _character, _environment, _ui, _bow);

  Ref<Character> CreateCharacter() const { return MakeCopy(_character); }
  Ref<Node> CreateEnvironment() const { return MakeCopy(_environment); }
  // Writing "class UI" declares the type on the spot, since its definition comes only after this
  // class.
  Ref<class UI> CreateUI() const;
  Ref<Bow> CreateBow() const { return MakeCopy(_bow); }

 private:
  Ref<Character> _character;
  Ref<Node> _environment;
  Ref<UI> _ui;
  Ref<Bow> _bow;
};

class UI : public Component {
 public:
  AUTHORED(UI, Component, HeartsView, ScoreView, Countdown, CollectorCounterView);

  // These members bear the names of their types, hence the qualified types, with a leading :: for
  // the global ones.
  Ref<UiModule::HeartsView> HeartsView;
  Ref<UiModule::ScoreView> ScoreView;
  Ref<::Countdown> Countdown;
  Ref<::CollectorCounterView> CollectorCounterView;
};

class GameLogic : public Component, public IMultiplierProvider, public IBonusActivator {
 public:
  AUTHORED(GameLogic, Component, _health, _camera, _gameFactory, _lostHeartParticle, CameraOffset, TileFactory,
           _speedMultiplier, _speed, _maxSpeed, _tutorial, _heartPickUp, _diamondPickUp, _lossFade);

  void Initialize(Ref<Character> character, Ref<ScoreView> scoreView, Ref<Countdown> countdown,
                  Ref<CollectorCounterView> collectorCounterView);

  float Multiplier() const override { return _isTutorialAllowedInput ? 0 : 1; }  // pillows wait for the first tap
  // Accepts each type because Activate only forwards; a type that no activator takes is dropped
  // without effect.
  bool IsCanActivate(BonusType) const override { return true; }
  void Activate(BonusType type) override;

  // For the mega jump too.
  void SendTile(bool withBonus, bool fromLeft, float speed);
  Routine SpawnAfter(float seconds);  // and none until then
  void IncreaseScore();
  void LookAt(Vec2 top);

  Vec3 CameraOffset;
  Ref<Core::TileFactory> TileFactory;
  Vec2 TileTargetPosition = _startPosition;  // where the next pillow is to stop
  // While set, a pillow's arrival neither scores nor sends another, and the respawn after a hit is
  // skipped too. SpawnAfter sets it and clears it again.
  bool IsTileSpawnProhibited = false;

 private:
  static constexpr std::string_view RECORD_KEY = "STACK_JUMP_RECORD";
  static constexpr Vec2 _startPosition{0, -2.6f};
  static constexpr std::array _correctSounds{"zumclub_16", "zumclub_17", "zumclub_20"};

  void OnFrame() override;
  void StartPlay();
  Routine ShowTutorial();
  void TileSpawn();
  void IncreaseScoreAndSpawnTile();
  void CollisionChecker_OnLanded(Ref<Tile> tile);
  void CollisionChecker_OnHit(Ref<Tile> tile);
  Routine Lose();

  Ref<Health> _health;
  Ref<Camera> _camera;
  Ref<GameFactory> _gameFactory;
  Ref<Particles> _lostHeartParticle;
  // With these values speed grows by 2 percent per spawn, 3, 3.06, 3.12 and so on, and is capped
  // at 8 after 50 spawns.
  float _speedMultiplier = 1.02f, _speed = 3, _maxSpeed = 8;
  Ref<Tutorial> _tutorial;
  Ref<Particles> _heartPickUp, _diamondPickUp;
  Ref<Drawable> _lossFade;

  std::vector<Owned<IBonusActivator>> _bonusActivators;
  Ref<DiamondBonusActivator> _diamondBonusActivator;
  Ref<Character> _character;
  Ref<Tile> CurrentTile;
  Ref<ScoreView> _scoreView;
  bool _inGame = false;
  // Empty when there is no record to mark.
  Ref<Bow> _bow;
  // The record as the round began; it stays unchanged during play, so the bow is set off once, on
  // reaching it.
  int _prevScore = 0;
  // True from the moment the hint appears to the first tap. It both freezes the pillows and lets
  // that tap complete the tutorial.
  bool _isTutorialAllowedInput = false;
  Owned<QEL_Tutorials::FingerTutorial> _fingerTutorial;
  const ScoreService _scoreService{"StackJump_Score", &ScoreContainerHandlers::LeaderboardGameScoreHandler};
  ReactionVoice _reactions;
};

class SceneInitializer : public Component {
 public:
  AUTHORED(SceneInitializer, Component, _gameLogic, _tileFactory, _gameFactory, _healthMediator, _shadowTransfer);

 private:
  void OnFirstFrame() override;

  Ref<GameLogic> _gameLogic;
  Ref<TileFactory> _tileFactory;
  Ref<GameFactory> _gameFactory;
  Ref<HealthMediator> _healthMediator;
  Ref<ShadowTransfer> _shadowTransfer;
};

}  // namespace Game::SportClub::StackJump::Scripts::inline Core
