/*
 * Scores are written to their labels when set, whereas the clock is polled from the timer on each
 * frame. Button hints pass from the highlighter to the buttons of one side.
 */
#include "minigames/sport/soccer/hud.h"

#include "engine/animation/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Game::SportClub::Soccer::Scripts {

constexpr float kHighlightFadeSeconds = 0.25f;

REGISTER(UiScore);
REGISTER(ButtonHighlight);
REGISTER(ButtonsHighlighter);
REGISTER(UI);

void UiScore::SetPlayerScore(int score) {
  _playerScore = score;
  _playerScoreText->SetText(std::to_string(score));
}

void UiScore::SetEnemyScore(int score) {
  _enemyScore = score;
  _enemyScoreText->SetText(std::to_string(score));
}

void UiScore::OnFrame() {
  if (!_timerInfoProvider) return;
  // Drops the fraction and stops at zero: 75.9 seconds shows as 01:15.
  const int seconds = std::max(0, int(_timerInfoProvider->CurrentTime()));
  // The part of the time still left, which drives both arrow and filler: 30 of 120 seconds gives
  // 0.25.
  const float share = Saturate(_timerInfoProvider->CurrentTime() / _timerInfoProvider->MaxTime());
  _timerText->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
  _arrow->SetAngles(glm::mix(_minRotation, _maxRotation, share));
  _filler->SetFill(share);
}

// One loop fades in and the second back out, about half a second together.
void ButtonHighlight::Activate() { Tween::Fade(_highlight, 1, kHighlightFadeSeconds).Loops(2, Loop::BackAndForth); }

void ButtonsHighlighter::HighlightLeftButtons() {
  for (const Ref<ButtonHighlight>& button : _leftButtons) button->Activate();
}

void ButtonsHighlighter::HighlightRightButtons() {
  for (const Ref<ButtonHighlight>& button : _rightButtons) button->Activate();
}

}  // namespace Game::SportClub::Soccer::Scripts
