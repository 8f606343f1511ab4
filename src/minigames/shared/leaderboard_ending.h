// The end of a game that ranks its results: pays the diamonds, enters the score and opens the panel.
#pragma once

#include "gameflow/win_panels/win_panel_factory.h"

template <class Panel>
void EndWithLeaderboard(const ScoreService& scores, const Score& score, int reward, Scenes club) {
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(reward);
  scores.RegisterScore(score);
  WinPanelFactory::CreateWinPanel<Panel>(club, reward)->Initialize(scores, score);
}
