/*
 * Turns button events into points. ScoreController passes a hit to the meter, whose tween ends in
 * CheckDouble; that raises the Score event, which comes back to SetScore. Points therefore arrive
 * when the meter stops, or sooner if the next hit or miss completes the move early.
 */
#include "minigames/dance/dj/score.h"

#include "engine/render/particles/particles.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace DanceClub::DJGame {
namespace {

constexpr float kMeterSeconds = 0.2f;

}  // namespace

REGISTER(DoubledSlider);
REGISTER(ScoreController);

void Mark::PlayParticle() const {
  if (_particle) _particle->Play();
}

float MarkupSetting::GetValue() {
  if (Marks.empty()) return 0;
  // The mark is counted from one, with zero meaning none reached. Three marks give the first,
  // second, third, then the third again.
  _currentMark = std::min(_currentMark + 1, static_cast<int>(Marks.size()));
  const Mark& mark = Marks[_currentMark - 1];
  mark.PlayParticle();
  return mark.Value();
}

void MarkupSetting::PlayParticle() const {
  if (_completeParticle) _completeParticle->Play();
}

void DoubledSlider::OnCreated() {
  _currentDoubleHit = 0;
  SetDoubleHit();
}

void DoubledSlider::SetDoubleHit() {
  // Past the top level the multiplier stays, and so does the full meter.
  if (_currentDoubleHit >= std::ssize(_hits)) return;
  const DoubledHit& hit = _hits[_currentDoubleHit];
  _currentDoubled = hit.Doubled();
  _doubledText->text = hit.DoubledText();
  _markSetting.ResetMarks();
  _markSetting.PlayParticle();
  _slider->SetValue(_slider->min);
}

void DoubledSlider::MoveSlider() {
  // Settling may raise the level and reset the marks, so it has to come before GetValue reads the
  // next one.
  SettleMove();
  const float target = _markSetting.GetValue();
  _move = Tween::To<float>(
              _slider, [slider = _slider] { return slider->Value(); },
              [slider = _slider](float value) { slider->SetValue(value); }, target, kMeterSeconds)
              .Then(this, &DoubledSlider::CheckDouble);
}

void DoubledSlider::CheckDouble() {
  // The hit that fills the meter already counts at the new level.
  if (_slider->Value() == _slider->max) {
    ++_currentDoubleHit;
    SetDoubleHit();
  }
  Score(_currentDoubled * _score);
}

void DoubledSlider::ResetHit() {
  // The pending hit is paid at the multiplier it earned before the miss takes that away.
  SettleMove();
  _currentDoubleHit = 0;
  SetDoubleHit();
}

void ScoreController::OnCreated() {
  _doubledSlider->ScoreCost(_hitCost);
  SetScore(0);
}

void ScoreController::OnEnabled() {
  for (const Ref<NoteButton>& note : _notes) {
    note->Success.Add(this, &ScoreController::SuccessClick);
    note->Failure.Add(this, &ScoreController::ResetDouble);
  }
  _doubledSlider->Score.Add(this, &ScoreController::SetScore);
}

void ScoreController::OnDisabled() {
  for (const Ref<NoteButton>& note : _notes) {
    if (!note) continue;
    note->Success.Remove(this);
    note->Failure.Remove(this);
  }
  if (_doubledSlider) _doubledSlider->Score.Remove(this);
}

// Adds to the total instead of replacing it; the zero passed at creation just writes the starting
// text.
void ScoreController::SetScore(int score) {
  if (_countTextParticle) {
    _countTextParticle->Stop();
    _countTextParticle->Play();
  }
  _score += score;
  _countText->text = std::to_string(_score);
}

}  // namespace DanceClub::DJGame
