// What every game ends with: a result, the reward, and a button that leads back. WinPanelFactory makes them.
#pragma once

#include "gameflow/scores/score_service.h"
#include "gameflow/win_panels/sequence_operator.h"
#include "model/scenes.h"

namespace engine {
class Button;
class Image;
class Label;
class Picture;
}  // namespace engine
class DiamondsAccrualEffect;

class WinPanelBase : public Component {
 public:
  AUTHORED(WinPanelBase, Component, _continueButton, _diamondsAccrualEffect);

  void SetSceneSwitchToContinueButton(Scenes scene);
  void SetReward(int reward);
  void SetEventReward(int reward);

 private:
  void OnEnabled() override;
  void OnDestroyed() override;

  Ref<Button> _continueButton;
  Ref<DiamondsAccrualEffect> _diamondsAccrualEffect;
};

namespace Game::WinPanelModule::Scripts {

// One row of a leaderboard. Positions count from 0.
class ScoreContainer : public Component {
 public:
  AUTHORED(ScoreContainer, Component, _back, _selectedSprite, _notSelectedSprite, _cup, _icon, _iconPosition, _nameText,
           _scoreText, _lightImage);

  void AsSelected(std::string_view ownerName, int position, std::string_view scoreText);
  void AsNotSelected(std::string_view ownerName, int position, std::string_view scoreText);
  void AsClear();

 private:
  Ref<Image> _back;
  Asset<Picture> _selectedSprite, _notSelectedSprite;
  Ref<Image> _cup, _icon;
  std::vector<Asset<Picture>> _iconPosition;  // the medals, first place first
  Ref<Label> _nameText, _scoreText;
  Ref<Image> _lightImage;
};

}  // namespace Game::WinPanelModule::Scripts

// Shows the stored results, and the new one among them, before the reward.
class LeaderboardWinPanel : public WinPanelBase, public ISequenceOperation {
 public:
  AUTHORED(LeaderboardWinPanel, WinPanelBase, _newRecord, _scoreContainers, _isTime);

  // In the frame that made the panel, with a score that is registered already.
  void Initialize(ScoreService scoreService, Score currentScore);

  int Order() const override { return 0; }
  void Execute() override;

 protected:
  LeaderboardWinPanel() = default;

 private:
  std::string Format(int result) const;

  Ref<Node> _newRecord;
  std::vector<Ref<Game::WinPanelModule::Scripts::ScoreContainer>> _scoreContainers;
  bool _isTime = false;  // results are seconds
  std::optional<ScoreService> _scoreService;
  Score _currentScore;
};
