/*
 * Runs a match from the versus screen through the countdown to the reward. Ball contacts are
 * judged only between the ball's arrival for a serve and the first rule that fires. The point then
 * either starts another set or ends the match, and the next arrival of the ball turns judging on
 * again.
 */
#include "minigames/sport/tabletennis/tennis_controller.h"

#include "gameflow/win_panels/win_panel_factory.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"

namespace Tennis {
namespace {

constexpr int kWinReward = 30, kLossReward = 10;

}  // namespace

REGISTER(TennisTutorial);
REGISTER(TennisController);

void TennisController::OnCreated() {
  _charactersPreview->Complete.Add(this, &TennisController::ActivateCountDown);
  _countdown->OnComplete.Add(this, &TennisController::Init);
  _tennisSetManager->TennisBallSpawner()->BallInPosition.Add(this, &TennisController::OnRules);
  _tennisSetManager->Ball()->CollisionEnter.Add(this, &TennisController::OnBallCollision);
  _tennisSetManager->Ball()->TriggerEnter.Add(this, &TennisController::CheckRules);
  RacketBase::BallHit.Add(this, &TennisController::SetPlayer);
}

void TennisController::OnFirstFrame() {
  _backgroundSound->PlayMusic();
  _charactersPreview->GetNode()->Activate();
  _charactersPreview->Activate();
}

void TennisController::Init() {
  ResetRules();  // an earlier match may have been left in mid rally
  _canvas->SetEnabled(true);
  // Until a racket touches the ball, _isPlayer still holds the authored first server.
  _tennisSetManager->StartGame(_isPlayer);
  _tennisTutorial->Tutorial()->Init();
  AudioController::PlayVoice("zumclub_31");
}

void TennisController::OnBallCollision(Ref<Solid> touched) {
  if (const Ref<TutorialBase> tutorial = _tennisTutorial->Tutorial(); tutorial->IsTutorialActive()) {
    tutorial->NextStep();
    VoicePlayer::PlayVoiceAsSolo("zumclub_32");
  }
  CheckRules(touched);
}

void TennisController::CheckRules(Ref<Solid> touched) {
  // Ignores the ball's further bounces after a point, so one rally cannot score twice.
  if (!_isRuleActive) return;
  // Stops at the first rule that fires, so the order of _rules decides between them; empty entries
  // are skipped.
  const auto fired =
      std::ranges::find_if(_rules, [&](const auto& rule) { return rule && rule->Execute(touched->RawNode()); });
  if (fired == _rules.end()) return;
  _isRuleActive = false;
  // The winner must be read before ResetRules, which clears the flag that the out-of-bounds rule
  // has just set.
  AddScore((*fired)->Score(), (*fired)->PlayerScores(_isPlayer));
  ResetRules();
}

void TennisController::ResetRules() {
  for (const Asset<RuleBase>& rule : _rules) {
    if (rule) rule->ResetState();
  }
}

void TennisController::AddScore(int points, bool isPlayer) {
  int& total = isPlayer ? _youScore : _botScore;
  total += points;
  _scoreManager->SetScore(total, isPlayer);
  // With 5 to win, a total of 4 leads to another set and 5 finishes.
  total < _tennisSetManager->SetCountToWin() ? _tennisSetManager->NextSet() : Finish(isPlayer);
}

void TennisController::Finish(bool isWin) {
  // Parking the ball does not raise BallInPosition, so judging stays off after the match.
  _tennisSetManager->BallInWait();
  AudioController::PlayVoice(isWin ? "zumclub_23" : "zumclub_13");
  const int reward = isWin ? kWinReward : kLossReward;
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(reward);
  WinPanelFactory::CreateWinPanel(isWin ? TennisWinPanel::StaticClass() : TennisLosePanel::StaticClass(),
                                  Scenes::SportClubLocation, reward);
}

}  // namespace Tennis
