// A swimmer is a doll in a lifebuoy, the head of a snake. Swimmers are told apart by their dolls.
#pragma once

#include "characters/skeleton_initializers.h"
#include "engine/render/particles/particles.h"
#include "minigames/water/snake/steering.h"
#include "toolkit/components/skeleton_leg_opacity.h"

namespace VuvuZedu::Snake {

class BasePlayer : public Component {
 public:
  AUTHORED(BasePlayer, Component, _skeletonInitializer, _variantSetter, _tail, _playerAnimation, _legOpacity, _colored,
           Character);

  virtual void Initialize(::Character character);
  virtual void AddObjectToTail(Ref<Lifebuoy> lifebuoy);
  void Hide();  // she is out: her tail floats apart, and then Finish is raised
  void ActivateMoving();
  void Stop();
  void ActivateCollider(bool active) { Get<Collider>()->SetEnabled(active); }

  ::Color Color() const { return _tail->Color(); }
  void SetColor(::Color color);
  int Scores() const { return _tail->TailObjects(); }

  Event<Ref<BasePlayer>> Finish;
  Event<> AddtoTail;  // at the pickup, before the lifebuoy has joined
  ::Character Character{};
  std::string Name;
  bool IsFailByHitTail = false;  // her own

 protected:
  virtual void GameOver() { Finish(this); }
  void ActivateTail() { _tail->Init(Character); }
  void ActivateSkin();

  Ref<PlayerAnimation> _playerAnimation;
  Ref<SkeletonLegOpacity> _legOpacity;

 private:
  Routine Disperse();

  Ref<SkeletonAnimationInitializer> _skeletonInitializer;
  Ref<SkinVariantSetter> _variantSetter;
  Ref<SnakeTail> _tail;
  std::vector<Ref<Sprite>> _colored;  // her signs, which take the tail's colour
  Ref<IMoveble> _movable;
  bool _isLoose = false;
};

class Player : public BasePlayer {
 public:
  AUTHORED(Player, BasePlayer, PlayerMoving, _waterCircles, _splash);

  // She jumps in from `edge`. In the tutorial she then waits for ActivateMoving.
  void InitCutScene(::Character character, Vec2 edge, bool inTutorial);
  void AddObjectToTail(Ref<Lifebuoy> lifebuoy) override;

  Event<> InPool;
  Ref<Snake::PlayerMoving> PlayerMoving;

 private:
  void GameOver() override;
  Routine Jump();
  void PlayerInPool();

  Ref<Particles> _waterCircles, _splash;
  bool _inTutorial = false;
};

class Opponent : public BasePlayer {
 public:
  AUTHORED(Opponent, BasePlayer, OpponentMoving);

  void Initialize(::Character character) override;

  Ref<Snake::OpponentMoving> OpponentMoving;
};

// What a head runs into, known by its tag.
class PlayerCollisions : public Component, public ContactListener {
 public:
  AUTHORED(PlayerCollisions, Component, _player, _objects, _borders, _playersTag);

  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Ref<BasePlayer> _player;
  std::string _objects, _borders, _playersTag;
};

class PlayersSpawnerHandler : public Component {
 public:
  AUTHORED(PlayersSpawnerHandler, Component, _playerEndPosition, _player, _opponent, _fixedJoystick, _objectSpawner,
           _borders, _aquaMasters, _farewell);

  Ref<Player> CreatePlayer(Character character, bool inTutorial);
  Ref<Opponent> CreateBot(Character character);
  void CreateBots(int count);
  Character GetFreeCharacter() const;
  void StopSnakes();
  const std::vector<Ref<BasePlayer>>& Players() const { return _players; }  // those still in

  Event<Ref<BasePlayer>> Loose;
  Event<> InPool;

 private:
  void Enlist(Ref<BasePlayer> swimmer, Color color);
  void Hitted(Ref<BasePlayer> swimmer);

  Ref<Node> _playerEndPosition;
  Ref<Player> _player;
  Ref<Opponent> _opponent;
  Ref<Joystick> _fixedJoystick;
  Ref<ObjectSpawner> _objectSpawner;
  Asset<Borders> _borders;
  std::vector<Character> _aquaMasters;
  Ref<Particles> _farewell;  // left where a swimmer goes out
  std::vector<Ref<BasePlayer>> _players;
};

}  // namespace VuvuZedu::Snake
