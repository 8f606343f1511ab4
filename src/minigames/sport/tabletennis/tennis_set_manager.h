// Who serves, and what the score board says. A set is one rally.
#pragma once

#include "engine/ui/label.h"
#include "minigames/sport/tabletennis/rackets.h"

namespace Tennis {

class TennisSetManager : public Component {
 public:
  AUTHORED(TennisSetManager, Component, _player, _bot, _tennisBallSpawner, _moving, _setCountToWin, _countToChangeSide);

  void StartGame(bool isPlayer);
  void NextSet();
  void BallInWait() { _tennisBallSpawner->SetBallOnWaitPosition(); }

  Ref<TennisBall> Ball() const { return _tennisBallSpawner->Ball(); }
  Ref<Tennis::TennisBallSpawner> TennisBallSpawner() const { return _tennisBallSpawner; }
  int SetCountToWin() const { return _setCountToWin; }

 private:
  void SetBall(bool isPlayer);
  void CheckBallSideStart();

  Ref<RacketBase> _player, _bot;
  Ref<Tennis::TennisBallSpawner> _tennisBallSpawner;
  Ref<Moving> _moving;
  int _setCountToWin = 5;
  int _countToChangeSide = 0;  // sets with one server; 0 keeps the first for good
  int _currentSet = 0;
  bool _isPlayer = false;  // serves
};

class TennisScoreManager : public Component {
 public:
  AUTHORED(TennisScoreManager, Component, _youText, _opponentText, _youScoreParticle, _opponentScoreParticle,
           _goalSound, _lossSound);

  void SetScore(int score, bool isPlayer);

 private:
  void OnCreated() override { _youText->text = _opponentText->text = "0"; }

  Ref<Label> _youText, _opponentText;
  Ref<Particles> _youScoreParticle, _opponentScoreParticle;  // each plays when a point falls on that side
  Asset<Sound> _goalSound, _lossSound;
};

}  // namespace Tennis
