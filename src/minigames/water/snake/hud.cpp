/*
 * Shows the clock, the pickups and the ranking, and raises events when time runs out or a pickup
 * is counted. Timer drives both its modes through one routine, which calls the given step about
 * once a second until _currentTime falls below zero or StopTimer ends it. The table follows the
 * players' own events.
 */
#include "minigames/water/snake/hud.h"

#include <fmt/format.h>

#include "characters/character_config.h"
#include "engine/scene/templates.h"

namespace VuvuZedu::Snake {

REGISTER(Timer);
REGISTER(CountPanel);
REGISTER(Score);
REGISTER(ScoreTable);

void Timer::InitializeTimer(int time) {
  _time = _currentTime = time;
  _isTimer = true;
  StartRoutine(Tick(&Timer::TimerCount));
}

void Timer::InitializeGameTime() { StartRoutine(Tick(&Timer::Stopwatch)); }

int Timer::StopTimer() {
  StopRoutines();
  // A countdown holds the seconds left, so 42 left of 60 becomes 18 used. Clearing the flag makes
  // a second call give 18 again and not 42.
  if (std::exchange(_isTimer, false)) _currentTime = _time - _currentTime;
  return _currentTime;
}

// Hours are dropped: 3725 seconds gives 02:05.
std::string Timer::SetText(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60); }

Routine Timer::Tick(void (Timer::*tick)()) {
  _timer->Activate();
  // Waits for fixed moments, so lateness does not add up: a tick that comes 0.02 seconds late is
  // followed by a wait of 0.98.
  for (double due = Clock::Now() + 1; _currentTime >= 0; ++due) {
    (this->*tick)();
    co_await Seconds(static_cast<float>(due - Clock::Now()));
  }
}

void Timer::TimerCount() {
  _timerText->text = SetText(--_currentTime);
  if (_currentTime > 0) return;
  // Both fields are set before the event, so that a listener calling StopTimer gets -1, not 61
  // after a countdown of 60. The -1 also ends the loop in Tick.
  _isTimer = false;
  _currentTime = -1;
  TimeIsOver();
}

void CountPanel::OnCreated() {
  _countObject->Deactivate();
  _countImage->Deactivate();
}

void CountPanel::InitSlider(int max) {
  _countObject->Activate();
  _slider->max = static_cast<float>(max);
  _finalCount->text = std::to_string(max);
}

void CountPanel::ChangeText() {
  _currentCount->text = _countText->text = std::to_string(++_current);
  if (_countObject->IsActive()) _slider->SetValue(static_cast<float>(_current));
  Added();
}

void Score::Initialize(Ref<BasePlayer> player) {
  _basePlayer = player;
  _nameText->text = ShownName(player->Name);
  _nameText->color = _scoreText->color = player->Color();
  RefreshScore();
}

void ScoreTable::Init(const std::vector<Ref<BasePlayer>>& players) {
  _scoreObject->Activate();
  for (const Ref<BasePlayer>& player : players) {
    _scores.push_back(MakeCopy(_template, _parent));
    _scores.back()->Initialize(player);
    player->AddtoTail.Add(this, &ScoreTable::RefreshScore);
    player->Finish.Add(this, &ScoreTable::RemoveFromScoreList);
  }
  RefreshSize();
}

void ScoreTable::RefreshScore() {
  // Stable, so swimmers with equal scores keep their order and do not swap places at each pickup.
  std::ranges::stable_sort(_scores, std::greater(), [](const Ref<Score>& line) { return line->Scores(); });
  for (const Ref<Score>& line : _scores) {
    line->RefreshScore();
    line->GetNode()->MakeLastSibling();
  }
}

void ScoreTable::RefreshSize() {
  const auto lines = std::ranges::count_if(_scores, [](const auto& line) { return line->GetNode()->IsSelfActive(); });
  const Ref<UiRect> table = UiRect::Of(_scoreObject);
  table->SetSize({table->OwnSize().x, _textOffset * static_cast<float>(lines)});
}

void ScoreTable::RemoveFromScoreList(Ref<BasePlayer> player) {
  const auto line = std::ranges::find(_scores, player->Character, [](const auto& each) { return each->Character(); });
  // Hidden but kept in _scores, so later sorts still read this swimmer's score.
  if (line != _scores.end()) (*line)->GetNode()->Deactivate();
  RefreshSize();
}

}  // namespace VuvuZedu::Snake
