// The points of the DJ game: each hit moves the combo meter a mark on, a full meter raises the multiplier a level, a
// miss brings it back to the first. A hit is worth the button's cost times the multiplier.
#pragma once

#include "engine/prelude.h"
#include "minigames/dance/dj/notes.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace DanceClub::DJGame {

struct Mark {
  RECORD(_value, _particle);

  float Value() const { return _value; }
  void PlayParticle() const;

  float _value = 0;
  Ref<Particles> _particle;
};

struct MarkupSetting {
  RECORD(_completeParticle, _currentMark, Marks);

  // The next mark's value; at the last mark, the last again.
  float GetValue();
  void ResetMarks() { _currentMark = 0; }
  void PlayParticle() const;

  Ref<Particles> _completeParticle;  // whenever a level is set
  int _currentMark = 0;
  std::vector<Mark> Marks;
};

struct DoubledHit {
  RECORD(_text, _double);

  const std::string& DoubledText() const { return _text; }
  int Doubled() const { return _double; }

  std::string _text;
  int _double = 1;
};

class DoubledSlider : public Component {
 public:
  AUTHORED(DoubledSlider, Component, Score, _slider, _doubledText, _markSetting, _hits, _score);

  void MoveSlider();
  void ResetHit();
  void ScoreCost(int score) { _score = score; }

  Event<int> Score;  // the points of a hit

 private:
  void OnCreated() override;
  void SetDoubleHit();
  void CheckDouble();
  // The meter's last move ends, and its hit is paid, before the next hit or miss is counted.
  void SettleMove() { _move.Complete(); }

  Ref<Slider> _slider;
  Ref<Label> _doubledText;
  MarkupSetting _markSetting;
  std::vector<DoubledHit> _hits;
  int _currentDoubled = 1;
  int _currentDoubleHit = 0;
  int _score = 1;
  Tween _move;
};

class ScoreController : public Component {
 public:
  AUTHORED(ScoreController, Component, _countText, _countTextParticle, _doubledSlider, _notes, _hitCost);

  void SetScore(int score);
  void SuccessClick() { _doubledSlider->MoveSlider(); }
  void ResetDouble() { _doubledSlider->ResetHit(); }
  int Score() const { return _score; }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<Label> _countText;
  Ref<Particles> _countTextParticle;
  Ref<DoubledSlider> _doubledSlider;
  std::vector<Ref<NoteButton>> _notes;
  int _hitCost = 10;
  int _score = 0;
};

}  // namespace DanceClub::DJGame
