/*
 * Keeps a list of results as JSON text under one settings key. RegisterScore reads the stored
 * list, lets the chosen handler add the result, then writes the whole list back and flushes it.
 * The service holds no list between calls, so the settings are the only state.
 */
#include "gameflow/scores/score_service.h"

#include <algorithm>

#include "engine/platform/settings.h"

namespace Game::Scripts::GameScore {

constexpr int kPlaces = 4;

const SimpleAddScoreHandler ScoreContainerHandlers::SimpleAddScoreHandler;
const LeaderboardGameScoreHandler ScoreContainerHandlers::LeaderboardGameScoreHandler(kPlaces, [](const Score& a,
                                                                                                  const Score& b) {
  return a.Result > b.Result;
});
const LeaderboardGameScoreHandler ScoreContainerHandlers::LeaderboardGameTimeScoreHandler(kPlaces, [](const Score& a,
                                                                                                      const Score& b) {
  return a.Result < b.Result;
});

void LeaderboardGameScoreHandler::HandleAddition(ScoreContainer& scoreContainer, const Score& score) const {
  std::vector<Score>& scores = scoreContainer.Scores;
  // Room is made before the new score is added, by dropping entries from the end, which are the
  // worst as long as the list is kept sorted. With four places, 90, 70, 50, 40 and a new 10 become
  // 90, 70, 50, 10. A longer stored list is cut to the limit in the same step.
  if (std::ssize(scores) >= _places) scores.erase(scores.begin() + _places - 1, scores.end());
  scores.push_back(score);
  // The sort is stable, so a new result ranks below older ones that equal it.
  std::ranges::stable_sort(scores, _comparison);
}

ScoreService::ScoreService(std::string key, const ScoreContainerHandler* scoreContainerHandler)
    : _key(std::move(key)),
      _scoreContainerHandler(scoreContainerHandler ? scoreContainerHandler
                                                   : &ScoreContainerHandlers::SimpleAddScoreHandler) {}

void ScoreService::RegisterScore(const Score& score) const {
  ScoreContainer container{ProvideScore()};
  _scoreContainerHandler->HandleAddition(container, score);
  Settings::SetText(_key, ToJson(container));
  Settings::Flush();
}

std::vector<Score> ScoreService::ProvideScore() const {
  if (!Settings::Has(_key)) return {};
  try {
    return FromJson<ScoreContainer>(Settings::GetText(_key)).Scores;
  } catch (const DataError& error) {
    // A damaged list must not keep a game from ending.
    Log::Warning("The scores under {} cannot be read: {}", _key, error.what());
    // When RegisterScore is the caller, the unreadable text is then replaced by a list that starts
    // with the new result.
    return {};
  }
}

}  // namespace Game::Scripts::GameScore
