/*
 * Provides the end panel's button, reward and banner, and a variant that first presents a
 * leaderboard. The reward setters pass the amount on to the accrual effect, which runs as a step
 * of its own. LeaderboardWinPanel is such a step too: Initialize stores the scores' source and the
 * new score, and Execute fills the rows, reveals them one by one, highlights the player's own and
 * then raises OnCompleted.
 */
#include "gameflow/win_panels/win_panel_base.h"

#include "characters/character_config.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/scenes/scene_loader.h"
#include "gameflow/win_panels/diamonds_accrual_effect.h"
#include "media/audio/audio_controller.h"
#include "services/ads/ads_manager.h"

REGISTER(WinPanelBase);
REGISTER(LeaderboardWinPanel);

namespace {

constexpr float kPauseSeconds = 0.5f, kRowSeconds = 0.25f;
constexpr float kHighlightScale = 1.08f, kHighlightSeconds = 0.2f;

}  // namespace

void WinPanelBase::SetSceneSwitchToContinueButton(Scenes scene) {
  // Adds a handler without removing earlier ones, so one call per panel is enough.
  _continueButton->clicked.Add(this, [scene] { SceneLoader::SwitchViaEmpty(scene); });
}

void WinPanelBase::SetReward(int reward) { _diamondsAccrualEffect->Initialize(reward); }

void WinPanelBase::SetEventReward(int reward) { _diamondsAccrualEffect->GetEventReward(reward); }

void WinPanelBase::OnEnabled() {
  AudioController::PlaySound("SFX_win_panel_whoosh");
  AdsManager::ShowSmallBanner(BannerPosition::BottomLeft);
}

void WinPanelBase::OnDestroyed() { AdsManager::RefreshSmallBannerForCurrentScene(); }

namespace Game::WinPanelModule::Scripts {

REGISTER(ScoreContainer);

void ScoreContainer::AsSelected(std::string_view ownerName, int position, std::string_view scoreText) {
  // Fills the whole row first, because the light below depends on whether that call left the medal
  // icon enabled.
  AsNotSelected(ownerName, position, scoreText);
  _back->picture = _selectedSprite;
  _lightImage->SetEnabled(_icon->IsEnabled());
}

void ScoreContainer::AsNotSelected(std::string_view ownerName, int position, std::string_view scoreText) {
  // With three medals, positions 0 to 2 get an icon and position 3 gets none.
  const bool hasMedal = position < std::ssize(_iconPosition);
  _back->picture = _notSelectedSprite;
  _lightImage->SetEnabled(false);
  _icon->SetEnabled(hasMedal);
  if (hasMedal) _icon->picture = _iconPosition[position];
  _nameText->text = fmt::format("{}:", ShownName(ownerName));
  _scoreText->text = scoreText;
}

void ScoreContainer::AsClear() {
  _back->picture = _notSelectedSprite;
  _back->color = {1, 1, 1, 0.5f};
  _cup->SetEnabled(false);
  _icon->SetEnabled(false);
  _nameText->text = _scoreText->text = "";
}

}  // namespace Game::WinPanelModule::Scripts

void LeaderboardWinPanel::Initialize(ScoreService scoreService, Score currentScore) {
  _scoreService = std::move(scoreService);
  _currentScore = std::move(currentScore);
}

void LeaderboardWinPanel::Execute() {
  // Without a service the list is empty, and every row gets dashes.
  const std::vector<Score> scores = _scoreService ? _scoreService->ProvideScore() : std::vector<Score>();
  // Relies on the service giving the best score first. Scores are matched by GUID, so an equal
  // result from another game is not taken for the new one.
  _newRecord->ActivateIf(!scores.empty() && scores.front().GUID == _currentScore.GUID);

  const Sequence sequence = Sequence(this).Wait(kPauseSeconds);
  // Stays empty when the new score lies beyond the last row; nothing is highlighted then, but the
  // step still completes.
  std::optional<int> ownPlace;
  for (int place = 0; place < std::ssize(_scoreContainers); ++place) {
    const auto& row = _scoreContainers[place];
    // All rows vanish at once, while their tweens run one after another. Five rows are out after
    // 1.75 s, and the highlight follows at 2.25 s.
    row->GetNode()->SetLocalScale(0);
    sequence.Append(Tween::Scale(row->GetNode(), 1, kRowSeconds));
    if (place < std::ssize(scores)) {
      row->AsNotSelected(scores[place].OwnerName, place, Format(scores[place].Result));
      if (scores[place].GUID == _currentScore.GUID) ownPlace = place;
    } else {
      row->AsNotSelected("-----", place, "--");
    }
  }
  sequence.Wait(kPauseSeconds);
  if (ownPlace) {
    const auto row = _scoreContainers[*ownPlace];
    // The row looks like the others until this call runs. Row and place are captured by value,
    // since the sequence outlives this method. Two loops back and forth swell the row once and
    // bring it back to its size.
    sequence
        .Call(this, [=, this] { row->AsSelected(_currentScore.OwnerName, *ownPlace, Format(_currentScore.Result)); })
        .Append(Tween::Scale(row->GetNode(), kHighlightScale, kHighlightSeconds).Loops(2, Loop::BackAndForth));
  }
  sequence.Then(this, [this] { OnCompleted(); });
}

std::string LeaderboardWinPanel::Format(int result) const {
  // As a time, 125 gives "02:05". Minutes wrap at 60 and hours are not shown.
  return _isTime ? fmt::format("{:02}:{:02}", result / 60 % 60, result % 60) : std::to_string(result);
}
