/*
 * Carries a note from launch to judgement. Line copies its template and tweens the copy to the end
 * of the lane, where it is destroyed. On the way, the trigger callbacks of NoteButton open and
 * close the time in which a tap counts, and taps or untouched exits become Success or Failure.
 */
#include "minigames/dance/dj/notes.h"

#include "engine/physics/collider.h"
#include "engine/render/particles/particles.h"
#include "engine/render/sprite.h"
#include "media/audio/audio_controller.h"

namespace DanceClub::DJGame {
namespace {

constexpr float kLeastHeadStart = 0.1f;  // a note that has flown less than this starts from the beginning
constexpr float kLaunchScale = 0.2f, kLandingScale = 1.2f;
constexpr int kPressedOrder = 3, kRestingOrder = 1;
constexpr float kHitVolume = 0.3f;

// Stopping first makes the effect start over when hits follow each other quickly.
void Restart(const Ref<Particles>& particles) {
  if (!particles) return;
  particles->Stop();
  particles->Play();
}

}  // namespace

REGISTER(SoundItem);
REGISTER(GUIPath);
REGISTER(Line);
REGISTER(NoteButton);

void Line::Init(float time) {
  const Ref<Node> note = MakeCopy(_soundItem)->GetNode();
  float flight = _offsetTime;
  if (time > kLeastHeadStart) {
    // With a flight of 1.5 and a time of 0.6, flown is 0.4: the note appears 40% down the lane at
    // scale 0.52 and has 0.9 seconds left.
    const float flown = std::clamp(time / _offsetTime, 0.f, 1.f);
    note->SetLocalScale(Lerp(Vec3(kLaunchScale), Vec3(1), flown));
    note->SetPosition(Lerp(_startPosition->Position(), _endPosition->Position(), flown));
    flight = _offsetTime - time;
  } else {
    note->SetPosition(_startPosition->Position());
  }
  Tween::Scale(note, kLandingScale, flight).Ease(Ease::InQuad);
  // A note that was hit has gone already, and its tween with it.
  Tween::Move(note, _endPosition->Position(), flight).Ease(Ease::InQuad).Then(note, [note] { note->Destroy(); });
}

void NoteButton::OnCreated() {
  _spriteRenderer = Get<Sprite>();
  // Kept so that lifting the finger can undo the pressed picture.
  _defaultSprite = _spriteRenderer->picture;
  Activate(false);
}

void NoteButton::Activate(bool activate) { _collider->SetEnabled(activate); }

void NoteButton::OnFingerDown(const FingerEvent&) {
  if (!_collider->IsEnabled()) return;
  _spriteRenderer->picture = _clickSprite;
  _spriteRenderer->order = kPressedOrder;
  if (!_needToTap) {
    Miss();
    return;
  }
  if (_collisionObject) {
    // Marked before it is destroyed, so that an exit reported for this note finds it clicked and
    // does not count it as a miss.
    if (const Ref<SoundItem> item = _collisionObject->Get<SoundItem>()) item->SetComplete();
    _collisionObject->Destroy();
    Restart(_particle);
    _collisionObject = nullptr;
  }
  AudioController::PlaySound("SFX_club_button_click", StreamGroup::FX, kHitVolume);
  Success();
}

void NoteButton::OnFingerUp(const FingerEvent&) {
  _spriteRenderer->order = kRestingOrder;
  _spriteRenderer->picture = _defaultSprite;
}

void NoteButton::OnTriggerEnter(Ref<Collider> other) {
  if (!other->GetNode()->HasTag(_tag)) return;
  _collisionObject = other->GetNode();
  _soundItem = _collisionObject->Get<SoundItem>();
  _needToTap = true;
}

void NoteButton::OnTriggerExit(Ref<Collider> other) {
  if (!other->GetNode()->HasTag(_tag)) return;
  const Ref<SoundItem> item = other->GetNode()->Get<SoundItem>();
  // An untouched note costs the player a miss here without any tap.
  if (item && !item->Clicked()) {
    Restart(_brokenParticle);
    Miss();
  }
  _needToTap = false;
}

void NoteButton::Miss() {
  Restart(_failParticle);
  AudioController::PlaySound("SFX_3D_layout_click", StreamGroup::FX, 1);
  Failure();
}

}  // namespace DanceClub::DJGame
