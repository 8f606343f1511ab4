// What the Snake game shows over the pool: the clock, the count of lifebuoys, and the ranking of the swimmers.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "minigames/water/snake/swimmers.h"

namespace VuvuZedu::Snake {

// A countdown or a stopwatch. Its first tick comes at once, so a countdown of 60 lasts 59 seconds.
class Timer : public Component {
 public:
  AUTHORED(Timer, Component, _timer, _timerText);

  void InitializeTimer(int time);
  void InitializeGameTime();
  int StopTimer();  // the ticks used; -1 after a countdown ran out
  static std::string SetText(int seconds);

  Event<> TimeIsOver;

 private:
  void OnCreated() override { _timer->Deactivate(); }
  Routine Tick(void (Timer::*tick)());
  void TimerCount();
  void Stopwatch() { _timerText->text = SetText(_currentTime++); }

  Ref<Node> _timer;
  Ref<Label> _timerText;
  bool _isTimer = false;
  int _time = 0, _currentTime = 0;
};

// Counts the player's pickups, on a bar towards a goal or as a plain number.
class CountPanel : public Component {
 public:
  AUTHORED(CountPanel, Component, _slider, _countObject, _finalCount, _currentCount, _countImage, _countText);

  void InitSlider(int max);
  void InitCounter() { _countImage->Activate(); }
  void ChangeText();

  Event<> Added;

 private:
  void OnCreated() override;

  Ref<Slider> _slider;
  Ref<Node> _countObject, _countImage;
  Ref<Label> _finalCount, _currentCount, _countText;
  int _current = 0;
};

// A swimmer's line in the table.
class Score : public Component {
 public:
  AUTHORED(Score, Component, _nameText, _scoreText);

  void Initialize(Ref<BasePlayer> player);
  void RefreshScore() { _scoreText->text = std::to_string(Scores()); }
  int Scores() const { return _basePlayer->Scores(); }
  ::Character Character() const { return _basePlayer->Character; }

 private:
  Ref<Label> _nameText, _scoreText;
  Ref<BasePlayer> _basePlayer;
};

class ScoreTable : public Component {
 public:
  AUTHORED(ScoreTable, Component, _scoreObject, _template, _parent, _textOffset);

  void Init(const std::vector<Ref<BasePlayer>>& players);

 private:
  void OnCreated() override { _scoreObject->Deactivate(); }
  void RefreshScore();
  void RefreshSize();
  void RemoveFromScoreList(Ref<BasePlayer> player);

  Ref<Node> _scoreObject, _parent;
  Ref<Score> _template;
  float _textOffset = 16.5f;  // a line's height
  std::vector<Ref<Score>> _scores;
};

}  // namespace VuvuZedu::Snake
