// A game's short local list of results, kept under one stored key.
//
//   const ScoreService scores("Hoops_score", &ScoreContainerHandlers::LeaderboardGameScoreHandler);
//   const Score score(dollName, points);
//   scores.RegisterScore(score);
#pragma once

#include "engine/prelude.h"
#include "toolkit/patterns/guid.h"

namespace Game::Scripts::GameScore {

struct Score {
  Score() = default;
  Score(std::string ownerName, int result) : OwnerName(std::move(ownerName)), Result(result) {}

  std::string OwnerName;
  int Result = 0;                // points, or seconds
  std::string GUID = NewGuid();  // finds this very result again in the stored list

  // Spelt out, since the last stored name is no identifier.
  using IsRecord = void;
  template <class List>
  void ListRecord(List& list) {
    list.Add("OwnerName", OwnerName);
    list.Add("Result", Result);
    list.Add("<GUID>k__BackingField", GUID);
  }
};

struct ScoreContainer {
  std::vector<Score> Scores;
  RECORD(Scores);
};

// Decides how a new result enters the list.
struct ScoreContainerHandler {
  virtual ~ScoreContainerHandler() = default;
  virtual void HandleAddition(ScoreContainer& scoreContainer, const Score& score) const = 0;
};

struct SimpleAddScoreHandler : ScoreContainerHandler {
  void HandleAddition(ScoreContainer& scoreContainer, const Score& score) const override {
    scoreContainer.Scores.push_back(score);
  }
};

// Best first. A new result always enters, even in place of a better last one, so that the player sees herself.
class LeaderboardGameScoreHandler : public ScoreContainerHandler {
 public:
  using IsBetter = bool (*)(const Score&, const Score&);

  LeaderboardGameScoreHandler(int places, IsBetter comparison) : _places(places), _comparison(comparison) {}
  void HandleAddition(ScoreContainer& scoreContainer, const Score& score) const override;

 private:
  int _places;
  IsBetter _comparison;
};

struct ScoreContainerHandlers {
  static const GameScore::SimpleAddScoreHandler SimpleAddScoreHandler;
  static const GameScore::LeaderboardGameScoreHandler LeaderboardGameScoreHandler;      // higher is better
  static const GameScore::LeaderboardGameScoreHandler LeaderboardGameTimeScoreHandler;  // lower is better
};

class ScoreService {
 public:
  // Without a handler, results are simply appended.
  explicit ScoreService(std::string key, const ScoreContainerHandler* scoreContainerHandler = nullptr);

  void RegisterScore(const Score& score) const;
  std::vector<Score> ProvideScore() const;

 private:
  std::string _key;
  const ScoreContainerHandler* _scoreContainerHandler;
};

}  // namespace Game::Scripts::GameScore

using Game::Scripts::GameScore::Score;
using Game::Scripts::GameScore::ScoreContainerHandlers;
using Game::Scripts::GameScore::ScoreService;
