// The match: in each frame the player bowls and then the opponent, twice each unless the first throw is a strike.
// The player's first tap stops the arrow and her second lets the ball go.
#pragma once

#include "engine/input/gestures.h"
#include "gameflow/tutorials/tutorial_base.h"
#include "minigames/sport/bowling/calculate_point.h"
#include "minigames/sport/bowling/opponent.h"
#include "minigames/sport/bowling/text_effects.h"

namespace Bowling {

class BowlingTutorial : public Component {
 public:
  AUTHORED(BowlingTutorial, Component, _tutorial);

  Ref<TutorialBase> Tutorial() const { return _tutorial; }

 private:
  Ref<TutorialBase> _tutorial;
};

class BowlingManager : public Component {
 public:
  AUTHORED(BowlingManager, Component, _game, _setCounts, _playerCount, _firstThrowPlayer, _timeBetweenHits, _arrow,
           _ball, _skittleSpawnController, _ballPower, _opponent, _bowlingAudioController, _calculatePoint,
           _uIClickTables, _textEffects, _tutorial);

  void Init();
  Ref<Bowling::CalculatePoint> CalculatePoint() const { return _calculatePoint; }

  Event<bool> IsPlayerWin;
  Event<> IsDraw;

 private:
  void OnCreated() override;
  void OnEnabled() override { Gestures::touch_started.Add(this, &BowlingManager::Check); }
  void OnDisabled() override { Gestures::touch_started.Remove(this); }
  void OnFirstFrame() override;

  void StartGame();  // sets up one throw
  void Check(const Gesture& gesture);
  void SetBallPosition(float x);
  void SetForce(float force);
  void HidePowerPanel();
  void FirstContact();
  void SetPointInTable(int hited) { _setPointsCount = hited; }
  void ThrowCount();
  void CallOut();
  Routine Settle();
  void NextBowler();
  void Finish();

  bool IsPlayersTurn() const { return _currentBowler == BowlerType::Player; }
  bool IsLastSet() const { return _set == _setCounts - 1; }

  Ref<Node> _game;     // the lane and its interface, hidden outside play
  int _setCounts = 3;  // frames, four at most
  int _playerCount = 2;
  bool _firstThrowPlayer = true;
  float _timeBetweenHits = 0;
  Ref<Arrow> _arrow;
  Ref<BowlingBall> _ball;
  Ref<SkittleSpawnController> _skittleSpawnController;
  Ref<BallPower> _ballPower;
  Ref<Opponent> _opponent;
  Ref<BowlingAudioController> _bowlingAudioController;
  Ref<Bowling::CalculatePoint> _calculatePoint;
  std::vector<Ref<UIClickTable>> _uIClickTables;
  Ref<TextEffects> _textEffects;
  Ref<BowlingTutorial> _tutorial;

  int _set = 0;
  BowlerType _currentBowler = BowlerType::Player;
  int _setPointsCount = 0;   // pins down in this throw
  std::vector<int> _points;  // and in each throw of this turn
  bool _stopArrow = false, _canThrow = false, stoped = false;
};

}  // namespace Bowling
