/*
 * Checks note sheets, and lets a piano key be pressed by touch or by a call with the same result.
 * Both ways raise the relay's pointer-down event, the key hears it through OnInputCall, and
 * OnInput then tells listeners which input it was. The collider and the highlight sprite
 * themselves hold the interactable and highlighted states, so there are no separate flags to keep
 * in step.
 */
#include "minigames/dance/instruments/keys.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"

namespace Game::DanceClub::Music_Instruments::Scripts {
namespace {

constexpr float kHighlightPulse = 0.25f;  // seconds from dark to lit, and back

}  // namespace

REGISTER(NoteSheet);
REGISTER(ToneIdentifier);
REGISTER(MusicTaskModule::PlayableInput);
REGISTER(MusicTaskModule::PianoPlayableInput);
REGISTER(PianoKeyAnimation);

void NoteSheet::CheckAuthoring() {
  if (m_Speed <= 0) throw std::runtime_error("a sheet's speed must be above 0");
  for (const RecordingNote& note : m_Notes) {
    // PauseBefore divides the speed by this type, so zero would give no usable pause; speed 2 and
    // type 4 give 0.5 seconds.
    if (note.NoteType <= 0) throw std::runtime_error("every note's type must be above 0");
  }
}

void MusicTaskModule::PianoPlayableInput::OnCreated() {
  _toneIdentifier = Get<ToneIdentifier>();
  _pointerEventsRelay = Get<Game::Scripts::PointerSystem::PointerEventRelay>();
  _pointerEventsRelay->OnPointerDownEvent.Add(this, &PianoPlayableInput::OnInputCall);
  _pointerEventsRelay->OnPointerEnterEvent.Add(this, &PianoPlayableInput::OnInputCall);
}

Tone MusicTaskModule::PianoPlayableInput::Identifier() const { return _toneIdentifier->Identifier; }

bool MusicTaskModule::PianoPlayableInput::IsInteractable() const { return _collider->IsEnabled(); }

void MusicTaskModule::PianoPlayableInput::SetIsInteractable(bool value) { _collider->SetEnabled(value); }

bool MusicTaskModule::PianoPlayableInput::IsHighlighted() const { return _highlight->IsEnabled(); }

void MusicTaskModule::PianoPlayableInput::SetIsHighlighted(bool value) {
  // The pulse loops forever, so it is killed both to go dark and before a new one starts on the
  // same alpha.
  _highlightTween.Kill();
  if (value) {
    _highlight->material.color = Color(1, 1, 1, 0);
    const Ref<Sprite> highlight = _highlight;
    _highlightTween = Tween::To<float>(
                          highlight, [highlight] { return highlight->material.color.a; },
                          [highlight](float alpha) { highlight->material.color.a = alpha; }, 1.f, kHighlightPulse)
                          .Loops(kForever, Loop::BackAndForth);
  }
  _highlight->SetEnabled(value);
}

// The event is raised past the collider, so a key that is not interactable can still be pressed
// from code.
void MusicTaskModule::PianoPlayableInput::Press() { _pointerEventsRelay->OnPointerDownEvent(); }

void MusicTaskModule::PianoPlayableInput::Cancel() { _pointerEventsRelay->OnPointerUpEvent(); }

void PianoKeyAnimation::MoveTo(Vec3 position) {
  _tween.Kill();
  _tween = Tween::MoveLocal(_keyTransform, position, _duration);
}

}  // namespace Game::DanceClub::Music_Instruments::Scripts
