// The table-tennis scene from start to end: versus screen, countdown, rallies judged by the rules, reward.
#pragma once

#include "gameflow/rounds/characters_preview.h"
#include "gameflow/rounds/countdown.h"
#include "gameflow/tutorials/tutorial_base.h"
#include "media/audio/background_sound.h"
#include "minigames/sport/tabletennis/rules.h"
#include "minigames/sport/tabletennis/tennis_set_manager.h"

namespace Tennis {

// Holds the scene's tutorial, which the controller starts with the match and moves on at ball
// collisions while it is active.
class TennisTutorial : public Component {
 public:
  AUTHORED(TennisTutorial, Component, _tutorial);

  Ref<TutorialBase> Tutorial() const { return _tutorial; }

 private:
  Ref<TutorialBase> _tutorial;
};

// Ties the scene together through events: the preview starts the countdown, the countdown starts
// the match, and the ball's contacts drive the scoring.
class TennisController : public Component {
 public:
  AUTHORED(TennisController, Component, _charactersPreview, _countdown, _canvas, _backgroundSound, _scoreManager,
           _tennisSetManager, _isPlayer, _rules, _tennisTutorial);

  bool IsPlayer() const { return _isPlayer; }

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void ActivateCountDown() { _countdown->Activate(); }
  void Init();
  // Bound to RacketBase::BallHit, so each racket touch overwrites the authored first server.
  void SetPlayer(bool player) { _isPlayer = player; }
  // Bound to the spawner's BallInPosition, so contacts made while the ball waits do not count.
  void OnRules() { _isRuleActive = true; }
  void OnBallCollision(Ref<Solid> touched);
  void CheckRules(Ref<Solid> touched);
  void ResetRules();
  void AddScore(int points, bool isPlayer);
  void Finish(bool isWin);

  Ref<CharactersPreview> _charactersPreview;
  Ref<Countdown> _countdown;
  Ref<Canvas> _canvas;
  Ref<BackgroundSound> _backgroundSound;
  Ref<TennisScoreManager> _scoreManager;
  Ref<TennisSetManager> _tennisSetManager;
  bool _isPlayer = true;                // serves first; in play, touched the ball last
  std::vector<Asset<RuleBase>> _rules;  // asked in order
  Ref<TennisTutorial> _tennisTutorial;

  // Points of the whole match, compared with SetCountToWin after each rally.
  int _youScore = 0, _botScore = 0;
  // On from the ball's arrival until a rule fires.
  bool _isRuleActive = false;
};

}  // namespace Tennis
