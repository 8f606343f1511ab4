// The lanes, the notes that fly down them and the buttons on their paths. A button judges by its zone alone: a tap
// while a note overlaps it is a hit, a tap on an empty zone or a note that leaves it untouched is a miss.
#pragma once

#include "engine/input/finger_events.h"
#include "engine/physics/contact.h"
#include "engine/prelude.h"

namespace engine {
class BoxCollider;
class Particles;
class Picture;
class Sprite;
}  // namespace engine

namespace DanceClub::DJGame {

// On every note: whether it has been hit.
class SoundItem : public Component {
 public:
  AUTHORED(SoundItem, Component);

  bool Clicked() const { return _activate; }
  void SetComplete() { _activate = true; }

 private:
  bool _activate = false;
};

// Marks the parts of the screen that the notes fly through.
class GUIPath : public Component {
 public:
  AUTHORED(GUIPath, Component);
};

class Line : public Component {
 public:
  AUTHORED(Line, Component, _startPosition, _endPosition, _soundItem, _offsetTime);

  // Launches a note whose flight has already run for `time` seconds.
  void Init(float time);
  void SetOffsetTime(float time) { _offsetTime = time; }

 private:
  Ref<Node> _startPosition, _endPosition;
  Ref<SoundItem> _soundItem;  // the note's template
  float _offsetTime = 1.5f;
};

class NoteButton : public Component, public PressListener, public ContactListener {
 public:
  AUTHORED(NoteButton, Component, Success, Failure, _tag, _clickSprite, _particle, _failParticle, _brokenParticle,
           _collider);

  // Buttons start off, and come on when the music does.
  void Activate(bool activate);

  Event<> Success, Failure;

 private:
  void OnCreated() override;
  void OnFingerDown(const FingerEvent&) override;
  void OnFingerUp(const FingerEvent&) override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;
  void Miss();

  std::string _tag = "Note";
  Asset<Picture> _clickSprite;
  Ref<Particles> _particle, _failParticle, _brokenParticle;
  Ref<BoxCollider> _collider;  // at once where it is touched and where notes are caught

  Asset<Picture> _defaultSprite;
  Ref<Sprite> _spriteRenderer;
  bool _needToTap = false;
  Ref<Node> _collisionObject;
  Ref<SoundItem> _soundItem;
};

}  // namespace DanceClub::DJGame
