// The scoreboard with its clock, and the controls with their hints.
#pragma once

#include "gameflow/rounds/countdown.h"
#include "minigames/sport/soccer/input_systems.h"
#include "toolkit/components/fixed_update_timer.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Game::SportClub::Soccer::Scripts {

using Game::Scripts::Common::FixedUpdateTimer;

// Holds the match's tally as well as showing it: GameLogic reads the scores back to add a goal, to
// test the target and to pick the winner.
class UiScore : public Component, public IScore {
 public:
  AUTHORED(UiScore, Component, _playerScoreText, _enemyScoreText, _timerText, _arrow, _minRotation, _maxRotation,
           _filler);

  // Until this is called OnFrame returns at once, and the clock stays as it was authored.
  void Initialize(Ref<FixedUpdateTimer> timer) { _timerInfoProvider = timer; }
  int PlayerScore() const override { return _playerScore; }
  int EnemyScore() const override { return _enemyScore; }
  void SetPlayerScore(int score) override;
  void SetEnemyScore(int score) override;

 private:
  void OnFrame() override;

  Ref<Label> _playerScoreText, _enemyScoreText, _timerText;
  Ref<Node> _arrow;
  Vec3 _minRotation{}, _maxRotation{};  // with no time left, and with all of it
  Ref<Image> _filler;
  int _playerScore = 0, _enemyScore = 0;
  Ref<FixedUpdateTimer> _timerInfoProvider;
};

class ButtonHighlight : public Component {
 public:
  AUTHORED(ButtonHighlight, Component, _highlight);

  void Activate();  // one pulse

 private:
  Ref<Image> _highlight;
};

// The two sides are separate so that GameLogic can hint at the left buttons first and the right
// ones two seconds later.
class ButtonsHighlighter : public Component {
 public:
  AUTHORED(ButtonsHighlighter, Component, _leftButtons, _rightButtons);

  void HighlightLeftButtons();
  void HighlightRightButtons();

 private:
  std::vector<Ref<ButtonHighlight>> _leftButtons, _rightButtons;
};

// Bundles the parts of the screen for GameLogic::Initialize, which picks out the ones it needs.
class UI : public Component {
 public:
  AUTHORED(UI, Component, UiInputSystem, UiScore, Countdown, ButtonsHighlighter);

  Ref<Scripts::UiInputSystem> UiInputSystem;
  Ref<Scripts::UiScore> UiScore;
  // The members bear the names of their types, so each type is qualified; this one lives in the
  // global namespace.
  Ref<::Countdown> Countdown;
  Ref<Scripts::ButtonsHighlighter> ButtonsHighlighter;
};

}  // namespace Game::SportClub::Soccer::Scripts
