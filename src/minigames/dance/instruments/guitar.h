// The guitar scene: strings that a finger plucks, chord switches that change what they sound, and an equalizer that
// jumps about for a moment after each pluck.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/core/curve.h"
#include "engine/prelude.h"
#include "minigames/dance/instruments/group_switch.h"
#include "toolkit/components/sound_components.h"
#include "toolkit/patterns/toggle_group.h"
#include "toolkit/pointer/pointer_system.h"

namespace engine {
class Body;
class Line;
class Sprite;
}  // namespace engine

namespace Game::DanceClub::Music_Instruments::Scripts {

// A string's grab point follows the finger within its radius, and swings back on its springs when let go: when the
// finger lifts, or goes farther than the radius from the string's rest.
class GuitarString : public Component,
                     public Game::Scripts::PointerSystem::IPointerDown,
                     public Game::Scripts::PointerSystem::IPointerUp,
                     public Game::Scripts::PointerSystem::IPointerEnter {
 public:
  AUTHORED(GuitarString, Component, _stringBone, _radius);

  void OnPointerDown() override { StartDragString(); }
  void OnPointerEnter() override { StartDragString(); }
  void OnPointerUp() override { StopDragString(); }
  void StartDragString();
  void StopDragString();
  bool IsDragged() const { return _isDraggedString; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<Body> _stringBone;
  float _radius = 0.5f;
  bool _isDraggedString = false;
  Ref<Camera> _camera;
  Vec2 _initialPosition;
};

// Draws a string from its two ends through its grab point.
class GuitarStringShape : public Component {
 public:
  AUTHORED(GuitarStringShape, Component, _line, _start, _bone, _end);

 private:
  void OnLateFrame() override;

  Ref<engine::Line> _line;
  Ref<Node> _start, _bone, _end;
};

class GuitarChordSwitch : public PressedGroupSwitch {
 public:
  AUTHORED(GuitarChordSwitch, PressedGroupSwitch, _chordIndex, _spriteRenderer);

  void OnSwitchOn() override;
  void OnSwitchOff() override;

  Event<int> OnSelected, OnDeselected;

 private:
  int _chordIndex = 0;
  Ref<Sprite> _spriteRenderer;
};

// One clip for each string, in the strings' order.
struct ChordsSounds {
  RECORD(Sounds);

  std::vector<Asset<Sound>> Sounds;
};

class GuitarChordsController : public Component {
 public:
  AUTHORED(GuitarChordsController, Component, _guitarChordSwitches, _playSoundComponents, _defaultSounds,
           _chordsSounds);

  void CheckAuthoring() override;

 private:
  void OnFirstFrame() override;
  void Switch_OnSelected(int chord);
  void Switch_OnDeselected(int chord);
  void Apply(const ChordsSounds& sounds);

  std::vector<Ref<GuitarChordSwitch>> _guitarChordSwitches;
  std::vector<Ref<Game::Scripts::Components::PlaySoundComponent>> _playSoundComponents;
  ChordsSounds _defaultSounds;
  std::vector<ChordsSounds> _chordsSounds;
};

// A part of the equalizer, and the places it jumps between; the first is where it rests.
struct EqualizerControl {
  RECORD(Control, States);

  Ref<Node> Control;
  std::vector<Vec2> States;
};

class GuitarEqualizer : public Component {
 public:
  AUTHORED(GuitarEqualizer, Component, _controls, _curves, _duration, _steps);
  BINDABLE(Play, SnapshotPosition);

  // Runs through a fresh random pattern, and then rests.
  void Play();
  // Adds where each part stands now to its places.
  void SnapshotPosition();

  void CheckAuthoring() override;

 private:
  void OnFirstFrame() override { MoveToState(0); }
  void Step(int step);
  void MoveToState(int state);

  std::vector<EqualizerControl> _controls;
  std::vector<Curve> _curves;  // values in 0..1, at least one for each control
  float _duration = 1;
  int _steps = 10;
  Tween _sequence;
};

class GuitarEqualizerCaller : public Component {
 public:
  AUTHORED(GuitarEqualizerCaller, Component, _guitarEqualizer);
  BINDABLE(Call);

  void Call() { _guitarEqualizer->Play(); }

 private:
  Ref<GuitarEqualizer> _guitarEqualizer;
};

}  // namespace Game::DanceClub::Music_Instruments::Scripts
