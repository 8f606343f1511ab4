// A thing of a dance stage that one finger drags about. It follows the finger that landed on it while no other finger
// touches, and its hooks let a kind of it add what the finger's start, hold and lift mean to it.
#pragma once

#include "engine/input/gestures.h"
#include "engine/prelude.h"

namespace Game::MusicVideo::Actions {

class TouchElementAction : public Component {
 public:
  AUTHORED(TouchElementAction, Component);

  // Of the finger, in screen pixels (z 0), as it last was.
  Vec3 MousePosition() const { return mouesPosition; }
  // From the thing's position to the point of it that the finger holds.
  Vec3 InitialPosition() const { return initialPos; }

  virtual void OnTouchStart();
  virtual void OnTouchOther() {}  // a lift over nothing, away from the interface
  virtual void OnTouchUp();
  virtual void OnTouchDown();  // every frame while held
  virtual Vec3 Position();

 protected:
  void OnCreated() override { initialPos = GetNode()->Position(); }
  void OnEnabled() override;
  void OnDisabled() override;
  // The finger of the event being handled, and whether it has left the point where it landed.
  Vec3 Pointer() const { return WithZ(_pointer); }
  bool Swiped() const { return _swiped; }
  static Vec3 WorldOf(Vec3 screen);

  Vec3 mouesPosition{0}, initialPos{0};

 private:
  bool Counts(const Gesture& gesture) const { return gesture.picked == GetNode() && gesture.finger_count < 2; }
  void TouchStart(const Gesture& gesture);
  void TouchHeld(const Gesture& gesture);
  void TouchEnd(const Gesture& gesture);

  Vec2 _pointer;
  bool _swiped = false;
  std::optional<int> _finger;  // whose start counted: only its hold and its lift count after it
};

}  // namespace Game::MusicVideo::Actions
