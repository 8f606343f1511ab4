/*
 * Slides panels in and out, passes on taps of the save button and beats a button's scale. A panel
 * is active from the start of Show until its slide out has ended, while its blocker goes off as
 * soon as Hide is called.
 */
#include "minigames/art/shared/ui.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "toolkit/components/icon_pulsation.h"

namespace ConeGame::UI {

REGISTER(Panel);
REGISTER(SaveButton);

Ref<UiRect> Panel::Rect() const { return _transform ? _transform : UiRect::Of(GetNode()); }

void Panel::OnCreated() {
  if (_hidenPoint) Rect()->SetAt(_hidenPoint->At());
  if (_blocker) _blocker->Deactivate();
  GetNode()->Deactivate();
}

void Panel::Show() {
  _shown = true;
  if (_blocker) _blocker->Activate();
  GetNode()->Activate();
  // A hide still under way would deactivate the node at its end, so it is stopped before the panel
  // slides back from where it is.
  _tween.Kill();
  if (_visiblePoint) _tween = Rect()->SlideTo(_visiblePoint->At(), _showTime).Ease(_showEase);
}

void Panel::Hide() {
  _shown = false;
  if (_blocker) _blocker->Deactivate();
  _tween.Kill();
  if (!_hidenPoint) {
    GetNode()->Deactivate();
    return;
  }
  _tween =
      Rect()->SlideTo(_hidenPoint->At(), _showTime).Ease(_showEase).Then(this, [this] { GetNode()->Deactivate(); });
}

void SaveButton::OnEnabled() {
  if (_button) _button->clicked.Add(this, &SaveButton::Tapped);
}

void SaveButton::OnDisabled() {
  // Pairs with OnEnabled, so enabling again does not make one tap count twice.
  if (_button) _button->clicked.Remove(this, &SaveButton::Tapped);
}

}  // namespace ConeGame::UI

namespace ConeGame {

REGISTER(ButtonPulsationAnimation);

void ButtonPulsationAnimation::OnEnabled() {
  _animSequence.Kill();
  _animSequence =
      IconPulsationAnimation::AppendBeats(Sequence(this), GetNode(), _rest, _targetScale, _durationPulsation)
          .Wait(_durationDelay)
          .Loops(kForever)
          .RealTime();
}

void ButtonPulsationAnimation::OnDisabled() {
  _animSequence.Kill();
  // The beat may be cut off in mid-swell, so the scale is put back by hand.
  GetNode()->SetLocalScale(_rest);
}

}  // namespace ConeGame
