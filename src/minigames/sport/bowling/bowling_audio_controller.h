// The sounds of the lane, and its music.
#pragma once

#include "engine/prelude.h"
#include "media/audio/audio_controller.h"

namespace Bowling {

// Most of the methods play one sound and forget it. The arrow's sound is the exception: it runs
// from ArrowMove until StopArrow.
class BowlingAudioController : public Component {
 public:
  AUTHORED(BowlingAudioController, Component, _backgroundMusic, _throwball, _contact, _secondcontact, _arrowMoving,
           _uiPanel, _button, _missHit);

  void ThrowBall() { AudioController::PlaySound(_throwball); }
  void FirstContact() { AudioController::PlaySound(_contact); }
  void SecondContact(float volume) { AudioController::PlaySound(_secondcontact, StreamGroup::FX, volume); }
  // Call StopArrow before calling this again: _arrowLoop holds one sound, and a new one replaces
  // the handle to the last.
  void ArrowMove();
  void StopArrow() { _arrowLoop.Stop(); }
  void UIPanel() { AudioController::PlaySound(_uiPanel); }
  void UIButton() { AudioController::PlaySound(_button); }
  void MissHitParticle() { AudioController::PlaySound(_missHit); }

 private:
  void OnFirstFrame() override;

  Asset<Sound> _backgroundMusic, _throwball, _contact, _secondcontact, _arrowMoving, _uiPanel, _button, _missHit;
  PlayingSound _arrowLoop;
};

}  // namespace Bowling
