/*
 * Chains the glue stage out of taps, moves and one timed routine, each step starting the next. The
 * tap comes through GlueTube's OnClick, and the end of the attaching move starts the glue. The
 * strip stage has no such chain: it keeps the strip now shown and swaps it at each pick.
 */
#include "minigames/art/cone/glue.h"

#include "engine/animation/clips/clip_player.h"
#include "media/audio/audio_controller.h"
#include "media/audio/button_click_sound.h"

namespace ConeGame::GoldenFingers {

REGISTER(Glue);
REGISTER(GlueTube);
REGISTER(PressOnGlue);
REGISTER(Strip);
REGISTER(ChooseStrip);

void Glue::Show() {
  if (_animator) _animator->SetFlag("doFall", true);
  AudioController::PlaySound("krem - капнул крем");
}

void Glue::Hide() {
  if (_animator) _animator->SetFlag("doFall", false);
}

void GlueTube::OnEnabled() { _clickHandler->OnClick().Add(this, &GlueTube::Tapped); }

void GlueTube::OnDisabled() {
  if (_clickHandler) _clickHandler->OnClick().Remove(this);
}

void GlueTube::Tapped() {
  QEL::ButtonClickSound::Play();
  OnClick();
}

void PressOnGlue::OnCreated() { _tube->Hide(); }

void PressOnGlue::Run() {
  _tube->OnClick.Add(this, &PressOnGlue::OnGluePressed);
  _tube->Show();
  // Once it waits there, its tip asks for the tap.
  const Ref<GlueTube> tube = _tube;
  _tube->Moveable()->MoveTo(_visiblePoint, _showTubeTime).Then(tube, [tube] {
    if (tube->Tip()) tube->Tip()->Show();
  });
  StartIdling();
  PlayStartSound();
}

void PressOnGlue::OnGluePressed() {
  StopIdling();
  if (_tube->Tip()) _tube->Tip()->Hide();
  // Removed at the first tap, so another one while the tube is attaching cannot start a second
  // drop.
  _tube->OnClick.Remove(this);
  _tube->Moveable()->Attach(_targetTubeAttachment, _attachTubeTime, false).Then(this, [this] {
    StartRoutine(PlayGlueAnimation());
  });
}

Routine PressOnGlue::PlayGlueAnimation() {
  _glue->Show();
  // The wait is the authored AnimationLength, not a signal from the clip, so a change to the
  // clip's length must be made there too.
  co_await RealSeconds(_glue->AnimationLength);
  End();
}

void PressOnGlue::End() {
  const Ref<GlueTube> tube = _tube;
  // The stage completes while the tube is still leaving; the hiding is tied to the tube itself.
  _tube->Moveable()->MoveTo(_hidenPoint, _removeTubeTime).Then(tube, [tube] { tube->Hide(); });
  Complete();
}

void ChooseStrip::Run() {
  for (const Ref<Strip>& strip : _strips) strip->OnSelected.Add(this, &ChooseStrip::OnStripSelected);
  StartIdling();
  PlayStartSound();
}

void ChooseStrip::OnStripSelected(Ref<Strip> selected) {
  // Without this, a second pick of the same strip would show it and then hide it as the old one.
  if (selected == _currentStrip) return;
  selected->Show();
  if (selectSound) selectSound->Play();
  if (_currentStrip) _currentStrip->Hide();
  _currentStrip = selected;
}

}  // namespace ConeGame::GoldenFingers
