// The pitch with its markers, its two goals, and what bursts when one is scored.
#pragma once

#include "engine/animation/tween/tween.h"
#include "minigames/sport/soccer/ball.h"
#include "toolkit/components/relays.h"

namespace Game::SportClub::Soccer::Scripts {

// A shot that strikes the frame and then crosses the trigger shudders the goal twice but registers
// once.
class SoccerGoal : public Component, public IGoalRegistrator {
 public:
  AUTHORED(SoccerGoal, Component, _owner, _goalChecker, _collision);

 private:
  void OnCreated() override;
  void OnEntered(Ref<Collider> other);
  void OnFrameHit(const Contact& contact);
  void Shudder();

  // The side that defends this goal, not the one that scores in it; the goal event carries it.
  Entities _owner = Entities::Player;
  Ref<Game::Scripts::Common::TriggerEnterRelay> _goalChecker;
  Ref<Game::Scripts::Common::CollisionEnterRelay> _collision;
  Tween _shakeTween;
};

// Holds authored places and colliders without behaviour of its own. SceneInitializer reads them to
// place the dolls, to tell ball and dolls what the ground is, and to give the opponent her
// targets.
class Environment : public Component {
 public:
  AUTHORED(Environment, Component, GroundCollider, SoccerGoals, Center, AIDefencePoint, PlayerStartPosition,
           EnemyStartPosition);

  Ref<Collider> GroundCollider;
  std::vector<Ref<SoccerGoal>> SoccerGoals;
  Ref<Node> Center, AIDefencePoint, PlayerStartPosition, EnemyStartPosition;
};

class GoalEffector : public Component {
 public:
  AUTHORED(GoalEffector, Component, _playerWinParticles, _enemyWinParticles, _ballHitParticle);

  void PlayBallHitParticle(Vec3 position);
  void PlayPlayerWinParticles();
  void PlayEnemyWinParticles();

 private:
  // These play where they were authored, while the single hit burst is moved to the given position
  // before each play.
  std::vector<Ref<Particles>> _playerWinParticles, _enemyWinParticles;
  Ref<Particles> _ballHitParticle;
};

}  // namespace Game::SportClub::Soccer::Scripts
