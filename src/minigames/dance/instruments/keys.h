// What the piano plays: notes and tones, the melodies written as sheets, and the keys that sound them. A key is
// pressed by a finger or by the program alike, through the pointer events of its node.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/prelude.h"
#include "toolkit/pointer/pointer_system.h"

namespace engine {
class Collider;
class Sprite;
}  // namespace engine

namespace Game::DanceClub::Music_Instruments::Scripts {

NAMED_ENUM(Note, C, D, E, F, G, A, B);

struct Tone {
  RECORD(m_Note, m_Octave);

  Tone() = default;
  Tone(Scripts::Note note, int octave) : m_Note(note), m_Octave(octave) {}

  Scripts::Note m_Note = Scripts::Note::C;
  int m_Octave = 0;

  Scripts::Note Note() const { return m_Note; }
  int Octave() const { return m_Octave; }
  bool operator==(const Tone&) const = default;
};

// One note of a melody: the pause before it, and in playback its length, is the sheet's speed divided by NoteType.
struct RecordingNote {
  RECORD(Tone, NoteType);

  Scripts::Tone Tone;
  float NoteType = 1;
};

class NoteSheet : public DataAsset {
 public:
  AUTHORED(NoteSheet, DataAsset, m_Speed, m_Notes);

  float Speed() const { return m_Speed; }
  const std::vector<RecordingNote>& Notes() const { return m_Notes; }
  float PauseBefore(const RecordingNote& note) const { return m_Speed / note.NoteType; }

  void CheckAuthoring() override;

  float m_Speed = 2;
  std::vector<RecordingNote> m_Notes;
};

class ToneIdentifier : public Component {
 public:
  AUTHORED(ToneIdentifier, Component, Identifier);

  Tone Identifier;
};

namespace MusicTaskModule {

// Anything that the music task and the player can press.
class PlayableInput : public Component {
 public:
  AUTHORED(PlayableInput, Component);

  virtual Tone Identifier() const = 0;
  virtual bool IsInteractable() const = 0;
  virtual void SetIsInteractable(bool value) = 0;
  virtual bool IsHighlighted() const = 0;
  virtual void SetIsHighlighted(bool value) = 0;
  virtual void Press() = 0;
  virtual void Cancel() = 0;

  void OnInputCall() { OnInput(this); }

  Event<Ref<PlayableInput>> OnInput;
};

// One key. A finger that lands on it or slides onto it presses it.
class PianoPlayableInput : public PlayableInput {
 public:
  AUTHORED(PianoPlayableInput, PlayableInput, _collider, _highlight);

  Tone Identifier() const override;
  bool IsInteractable() const override;
  void SetIsInteractable(bool value) override;
  bool IsHighlighted() const override;
  void SetIsHighlighted(bool value) override;
  // As a finger would: the key's pointer-down and pointer-up events, and whatever the scene hangs on them.
  void Press() override;
  void Cancel() override;

 private:
  void OnCreated() override;

  Ref<Collider> _collider;
  Ref<Sprite> _highlight;  // drawn over the key while it is lit
  Ref<ToneIdentifier> _toneIdentifier;
  Ref<Game::Scripts::PointerSystem::PointerEventRelay> _pointerEventsRelay;
  Tween _highlightTween;
};

}  // namespace MusicTaskModule

// The key goes down and comes up again.
class PianoKeyAnimation : public Component {
 public:
  AUTHORED(PianoKeyAnimation, Component, _keyTransform, _keyUpPosition, _keyDownPosition, _duration);
  BINDABLE(PlayKeyDown, PlayKeyUp);

  void PlayKeyDown() { MoveTo(_keyDownPosition); }
  void PlayKeyUp() { MoveTo(_keyUpPosition); }

 private:
  void MoveTo(Vec3 position);

  Ref<Node> _keyTransform;
  Vec3 _keyUpPosition, _keyDownPosition;
  float _duration = 0.05f;
  Tween _tween;
};

}  // namespace Game::DanceClub::Music_Instruments::Scripts
