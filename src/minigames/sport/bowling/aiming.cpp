/*
 * Runs the two endless back-and-forth tweens of a throw, and reports where each was stopped
 * through an event: the arrow's x from Hide, the power from Throw.
 */
#include "minigames/sport/bowling/aiming.h"

#include "toolkit/widgets/panels.h"

namespace Bowling {

REGISTER(Arrow);
REGISTER(BallPower);
REGISTER(UIManager);

void Arrow::Show(BowlerType bowler) {
  SetShown(true);
  StartMoving();
  bowler == BowlerType::Opponent ? OpponentArrowSettings() : PlayerArrowSettings();
}

void Arrow::Hide() {
  SetShown(false);
  StopMoving();
  // Sent after the tween is killed, so the x that listeners get is where the arrow stays.
  ArrowPosition(GetNode()->Position().x);
}

void Arrow::StartMoving() {
  StopMoving();
  GetNode()->SetPosition(Vec2(_startX, GetNode()->Position().y));
  _moving = Tween::MoveX(GetNode(), _finalX, _arrowSpeed).Ease(Ease::InOutQuad).Loops(kForever, Loop::BackAndForth);
}

void Arrow::SetShown(bool shown) {
  _renderer->SetEnabled(shown);
  _background->SetEnabled(shown);
}

void Arrow::Paint(Color color, Color background) {
  _renderer->color = color;
  _background->color = background;
}

void BallPower::Show() {
  _panelMover->ShowPanel();
  _slide->SetValue(0);
  // A swing already under way is kept, so two tweens never drive the slider at once.
  if (_powerRoutine.IsActive()) return;
  _powerRoutine = Tween::Value(this, 0.f, _slide->max, _powerSpeed, [this](float value) {
                    _slide->SetValue(value);
                  }).Loops(kForever, Loop::BackAndForth);
}

void BallPower::Hide() {
  _panelMover->HidePanel();
  _powerRoutine.Kill();
  // Throw has to read the slider before this reset, or it would give the least power.
  _slide->SetValue(0);
}

}  // namespace Bowling
