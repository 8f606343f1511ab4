/*
 * Keeps the opponent's difficulty in the settings under one key, so each new match reads what an
 * earlier one stored.
 */
#include "minigames/sport/soccer/roles.h"

#include "engine/platform/settings.h"

namespace Game::SportClub::Soccer::Scripts {

constexpr std::string_view kDifficultyKey = "Soccer_Difficulty";

float GameDifficulty::Difficulty() const {
  const float stored = Settings::GetFloat(kDifficultyKey, DEFAULT_DIFFICULTY);
  // A stored value out of range, NaN included, gives the default and is not clamped: 1.5 reads as
  // 0.
  return stored >= 0 && stored <= 1 ? stored : DEFAULT_DIFFICULTY;
}

void GameDifficulty::SetDifficulty(float difficulty) { Settings::SetFloat(kDifficultyKey, Saturate(difficulty)); }

}  // namespace Game::SportClub::Soccer::Scripts
