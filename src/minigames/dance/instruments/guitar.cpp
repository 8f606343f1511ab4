/*
 * Holds three separate parts of the guitar. A dragged string moves its bone by hand until it is
 * released to the physics, while the shape redraws the line through that bone. Chord switches
 * raise events that make the controller exchange the clip of every string. The equalizer steps its
 * controls through stored positions along shuffled curves.
 */
#include "minigames/dance/instruments/guitar.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"
#include "framework/utilities/utils.h"

namespace Game::DanceClub::Music_Instruments::Scripts {
namespace {

const Color kSwitchedOn(0.5f, 0.5f, 0.5f, 1), kSwitchedOff(1, 1, 1, 1);

Vec2 Flat(Vec3 point) { return {point.x, point.y}; }

}  // namespace

REGISTER(GuitarString);
REGISTER(GuitarStringShape);
REGISTER(GuitarChordSwitch);
REGISTER(GuitarChordsController);
REGISTER(GuitarEqualizer);
REGISTER(GuitarEqualizerCaller);

void GuitarString::OnFirstFrame() {
  _camera = Camera::Main();
  // The resting point is taken once, and every later pull is measured from it.
  _initialPosition = Flat(_stringBone->GetNode()->Position());
}

void GuitarString::StartDragString() {
  _isDraggedString = true;
  // While kinematic, the bone follows the positions set here and is not pulled about by forces.
  _stringBone->type = BodyType::Kinematic;
}

void GuitarString::StopDragString() {
  // Release can be asked for when nothing is held; the guard keeps that from wiping the velocity
  // of a string that is still swinging.
  if (!_isDraggedString) return;
  _isDraggedString = false;
  _stringBone->velocity = {};
  _stringBone->type = BodyType::Dynamic;
}

void GuitarString::OnFrame() {
  if (!_isDraggedString) return;
  // The finger that slid onto the string lifts over another thing, which gets its pointer-up: this one lets go by
  // itself when the finger is gone.
  if (!Input::PointerHeld()) {
    StopDragString();
    return;
  }
  const Vec2 offset = _camera->ScreenToWorld(Input::Pointer()) - _initialPosition;
  const bool beyond = glm::length(offset) > _radius;
  // With a radius of 0.5, an offset of (0.6, 0.8) has length 1 and is held at (0.3, 0.4).
  // Normalizing only beyond the radius also keeps a zero offset from being divided by its length.
  const Vec2 held = beyond ? glm::normalize(offset) * _radius : offset;
  _stringBone->GetNode()->SetPosition(Vec3(_initialPosition + held, 0));
  // Drawn as far as it goes, it slips from the finger and swings.
  if (beyond) StopDragString();
}

void GuitarStringShape::OnLateFrame() {
  // The points are stored in the line node's own space, so world positions are converted each
  // frame, after the frame's drag has moved the bone.
  const Ref<Node> node = _line->GetNode();
  _line->points = {node->ToLocal(_start->Position()), node->ToLocal(_bone->Position()),
                   node->ToLocal(_end->Position())};
}

void GuitarChordSwitch::OnSwitchOn() {
  _spriteRenderer->color = kSwitchedOn;
  OnSelected(_chordIndex);
}

void GuitarChordSwitch::OnSwitchOff() {
  _spriteRenderer->color = kSwitchedOff;
  OnDeselected(_chordIndex);
}

void GuitarChordsController::CheckAuthoring() {
  // Apply reads one clip per string by index, so a shorter list would be read past its end.
  const auto strings = _playSoundComponents.size();
  if (_defaultSounds.Sounds.size() != strings) throw std::runtime_error("the open strings need a clip for each string");
  for (const ChordsSounds& chord : _chordsSounds) {
    if (chord.Sounds.size() != strings) throw std::runtime_error("every chord needs a clip for each string");
  }
  for (const Ref<GuitarChordSwitch>& chordSwitch : _guitarChordSwitches) {
    if (!chordSwitch) throw std::runtime_error("a chord switch is missing");
  }
}

void GuitarChordsController::OnFirstFrame() {
  for (const Ref<GuitarChordSwitch>& chordSwitch : _guitarChordSwitches) {
    chordSwitch->OnSelected.Add(this, &GuitarChordsController::Switch_OnSelected);
    chordSwitch->OnDeselected.Add(this, &GuitarChordsController::Switch_OnDeselected);
  }
  Apply(_defaultSounds);
}

void GuitarChordsController::Switch_OnSelected(int chord) {
  if (chord < 0 || chord >= static_cast<int>(_chordsSounds.size())) {
    Log::Error("there is no chord {}", chord);
    return;
  }
  Apply(_chordsSounds[chord]);
}

// The last event decides the clips: when changing chords, the old switch has to go off before the
// new one comes on, or the open strings replace the new chord.
void GuitarChordsController::Switch_OnDeselected(int) { Apply(_defaultSounds); }

void GuitarChordsController::Apply(const ChordsSounds& sounds) {
  for (size_t k = 0; k < _playSoundComponents.size(); ++k) _playSoundComponents[k]->AudioClips() = {sounds.Sounds[k]};
}

void GuitarEqualizer::CheckAuthoring() {
  if (_curves.size() < _controls.size()) throw std::runtime_error("the equalizer needs a curve for each control");
  // An empty list would make the last state's index, size minus one, wrap around in Step.
  for (const EqualizerControl& control : _controls) {
    if (control.States.empty()) throw std::runtime_error("every control of the equalizer needs a place to rest");
  }
  if (_steps < 1) throw std::runtime_error("the equalizer needs a step or more");
}

void GuitarEqualizer::Play() {
  // The earlier run is ended first, so that two sequences never move the same controls.
  _sequence.Kill();
  Sequence sequence(this);
  // Curves are matched to controls by index, so shuffling deals them out anew. With a duration of
  // 2 and 4 steps, moves come at 0, 0.5, 1 and 1.5 seconds, and the controls return to their first
  // state at 2.
  Utils::ShuffleThis(_curves);
  for (int i = 0; i < _steps; ++i) {
    sequence = sequence.Call(this, [this, i] { Step(i); }).Wait(_duration / static_cast<float>(_steps));
  }
  _sequence = sequence.Call(this, [this] { MoveToState(0); });
}

void GuitarEqualizer::Step(int step) {
  for (size_t j = 0; j < _controls.size(); ++j) {
    const EqualizerControl& control = _controls[j];
    const float x = _curves[j].At(static_cast<float>(step) / static_cast<float>(_steps)) *
                    static_cast<float>(control.States.size() - 1);
    // With five states, a curve value of 0.6 gives 2.4 and so state 2. Values below 0 or above 1
    // are held to the first or last state.
    const size_t state = std::min(static_cast<size_t>(std::max(x, 0.f)), control.States.size() - 1);
    control.Control->SetLocalPosition(Vec3(control.States[state], 0));
  }
}

void GuitarEqualizer::MoveToState(int state) {
  for (const EqualizerControl& control : _controls) control.Control->SetLocalPosition(Vec3(control.States[state], 0));
}

// Each call appends the present positions as one more state; the first one taken into an empty
// list becomes the rest position that Play ends on.
void GuitarEqualizer::SnapshotPosition() {
  for (EqualizerControl& control : _controls) control.States.push_back(Flat(control.Control->LocalPosition()));
}

}  // namespace Game::DanceClub::Music_Instruments::Scripts
