// The rules of table tennis. Each watches every contact of the ball for one tag, and fires when the rally is over.
// They are assets, so their counters outlive the scene.
#pragma once

#include "engine/audio/sound.h"
#include "engine/prelude.h"

namespace Tennis {

class RuleBase : public DataAsset {
 public:
  AUTHORED(RuleBase, DataAsset, Name, score, _addScoreToOpponent, _audioClip);

  // Judges one contact; true when it fires.
  virtual bool Execute(const Node& touched) = 0;
  virtual void ResetState() = 0;
  // Once it has fired: whether the point is the player's.
  virtual bool PlayerScores(bool playerHitLast) const { return playerHitLast != _addScoreToOpponent; }

  int Score() const { return score; }
  bool AddScoreToOpponent() const { return _addScoreToOpponent; }  // the last hitter's opponent
  void SetScoreToOpponent(bool value) { _addScoreToOpponent = value; }

 protected:
  // Plays the rule's sound if so.
  bool Matches(const Node& touched, std::string_view tag) const;
  // Rules that name one another cannot load one another, so they keep the names.
  template <class Rule>
  static Rule& Named(const std::string& name) {
    return *Catalog::Load<Rule>(name);
  }

 private:
  std::string Name;
  int score = 1;
  bool _addScoreToOpponent = false;
  Asset<Sound> _audioClip;
};

// A second bounce on a half loses the point for that half's owner, whoever played the ball there.
class TableRule : public RuleBase {
 public:
  AUTHORED(TableRule, RuleBase, _tableTag, _other, _isPlayerSide);

  bool Execute(const Node& touched) override;
  void ResetState() override { hitCount = 0; }
  bool PlayerScores(bool) const override { return !_isPlayerSide; }
  int HitCount() const { return hitCount; }

 private:
  std::string _tableTag, _other;
  bool _isPlayerSide = false;
  int hitCount = 0;
};

// A racket may not touch the ball twice in a row.
class RacketRule : public RuleBase {
 public:
  AUTHORED(RacketRule, RuleBase, _racketTag, _opponentRacket, _opponentTable);

  bool Execute(const Node& touched) override;
  void ResetState() override { _hitCount = 0; }
  int HitCount() const { return _hitCount; }

 private:
  std::string _racketTag, _opponentRacket;
  Asset<TableRule> _opponentTable;
  int _hitCount = 0;
};

// A ball that goes out is the hitter's point if it bounced on the receiver's half, and otherwise her fault.
class OutOfBoundsRule : public RuleBase {
 public:
  AUTHORED(OutOfBoundsRule, RuleBase, _border, _botTableRule, _playerTableRule, _playerRacket, _botRacket);

  bool Execute(const Node& touched) override;
  void ResetState() override { SetScoreToOpponent(false); }

 private:
  bool WasGoodShot() const;

  std::string _border;
  Asset<TableRule> _botTableRule, _playerTableRule;
  Asset<RacketRule> _playerRacket, _botRacket;
};

}  // namespace Tennis
