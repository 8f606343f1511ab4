/*
 * Chains the stages of the scene by events. The preview's Complete brings the opponent and starts
 * the opening scene, whose end starts the match; the match result picks a closing scene, and the
 * end of that leads to Finish. This class handles only the first and last links itself, and the
 * others join the manager and the cut scene directly.
 */
#include "minigames/sport/bowling/bowling_game_controller.h"

#include "framework/scenes/character_transfer_info.h"
#include "gameflow/finger/finger.h"
#include "gameflow/win_panels/win_panel_factory.h"

namespace Bowling {
namespace {

constexpr int kWinReward = 30, kLossReward = 10;

}  // namespace

REGISTER(BowlingGameController);

void BowlingGameController::OnCreated() {
  _charactersPreview->Complete.Add(this, &BowlingGameController::ShowCutScene);
  _cutScene->OnStartGame.Add(_bowlingManager, &BowlingManager::Init);
  _bowlingManager->IsPlayerWin.Add(_cutScene, &CutScene::ShowEndCutScene);
  _bowlingManager->IsDraw.Add(_cutScene, &CutScene::ShowDrawCutScene);
  _cutScene->OnEndGame.Add(this, &BowlingGameController::Finish);
}

// The preview is set going here, after OnCreated has joined the chain that its Complete event sets
// off.
void BowlingGameController::OnFirstFrame() {
  _cutScene->ForeseeDolls();
  QEL_Tutorials::FingerManager::Foresee();  // the lane's tutorial points as the game begins
  _charactersPreview->GetNode()->Activate();
  _charactersPreview->Activate();
}

void BowlingGameController::ShowCutScene(Character opponent) {
  // The opponent is known only once the preview completes, so the dolls are named here, just
  // before the opening.
  _cutScene->SetPersonage(CharacterTransferInfo::Character, opponent);
  _cutScene->ShowStartCutScene();
}

void BowlingGameController::Finish(bool isWin) {
  const ScoreService scores("Bowling_Score", &ScoreContainerHandlers::LeaderboardGameScoreHandler);
  const Score score(CharacterTransferInfo::SkinVariant->Name(),
                    _bowlingManager->CalculatePoint()->GetScore(BowlerType::Player));
  // The player's score is entered after a loss too; only the reward and the panel depend on the
  // result.
  scores.RegisterScore(score);

  const int reward = isWin ? kWinReward : kLossReward;
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(reward);
  if (isWin) {
    WinPanelFactory::CreateWinPanel<BowlingLeaderboardWinPanel>(Scenes::SportClubLocation, reward)
        ->Initialize(scores, score);
  } else {
    WinPanelFactory::CreateWinPanel<BowlingLosePanel>(Scenes::SportClubLocation, reward);
  }
}

}  // namespace Bowling
