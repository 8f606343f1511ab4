// The player's input: InputFeed takes it from the window or the driver, Input shows its state in this frame.
// Positions are screen pixels from the bottom left. What is fed takes effect in the input phase of the next frame,
// which also sends the finger events (finger_events.h) and the gestures (gestures.h).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Node;

// Escape is also a phone's back key.
// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Escape, Space, Return, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down, Shift, Control, Alt,
};
// clang-format on

// The key called "A", "7", "F1", "Escape", "Left"...
std::optional<Key> KeyNamed(std::string_view name);

// One finger in one frame. It begins and ends in different frames, however quick the tap.
struct Touch {
  enum class Phase { Began, Moved, Resting, Ended };

  int finger = 0;  // the lowest number that was free when it landed
  Phase phase = Phase::Began;
  Vec2 position;
  Vec2 delta;              // since the last frame
  bool cancelled = false;  // ended by a loss of focus, not by the player
};

class Input {
 public:
  // Who asks. The interface takes a finger that lands on it alone: for the world that finger is not down at all, from
  // its landing to its lift, even where it slides off the interface or the interface goes meanwhile, while one that
  // landed on the world stays the world's wherever it goes. The interface's own code sees every finger.
  enum class Reader { World, Interface };

  // The pointer is the first finger. It does not hover, and it stays where that finger lifted, whoever asks.
  static Vec2 Pointer();
  static bool PointerPressed(Reader reader = Reader::World);  // in this frame
  static bool PointerHeld(Reader reader = Reader::World);
  static bool PointerReleased(Reader reader = Reader::World);  // in this frame
  // Whether the pointer is down over the interface now, wherever it landed.
  static bool PointerOverUi();

  // The fingers on the screen, oldest first, with those that lifted in this frame.
  static std::span<const Touch> Touches(Reader reader = Reader::World);
  static int TouchCount(Reader reader = Reader::World) { return static_cast<int>(Touches(reader).size()); }
  // Switched off, a finger that lands while another is down is ignored until it lifts.
  static void SetMultiTouch(bool allowed);
  static bool MultiTouch();

  // While that node is active, the fingers that land and the wheel reach it and what lies below it, and nothing
  // else: no other UI, no collider, no gesture, and no reader of the touches or the wheel here. A finger that was
  // down before goes on as it began, and one that landed meanwhile stays kept from the rest until it lifts.
  // No node leaves all of the screen to the fingers again, as does one that is gone, or off for as long as it is off.
  static void LimitFingersTo(Ref<Node> node);
  // What the fingers down have pressed is going away (its scene is being left): as they lift they tap nothing, the
  // interface's buttons nor the colliders. A finger that lands afterwards taps as ever.
  static void LetGoOfPresses();

  // Notches turned in this frame, positive away from the player; 0 while Shift makes the wheel twist.
  static float Wheel();
  static Vec2 WheelPosition();

  static bool KeyPressed(Key key);  // in this frame
  static bool KeyHeld(Key key);
  static bool KeyReleased(Key key);  // in this frame
  // The arrows and W, A, S, D as two axes from -1 to 1. Axes eases towards RawAxes, which is -1, 0 or 1.
  static Vec2 Axes();
  static Vec2 RawAxes();
  // UTF-8 text typed in this frame, with '\b' for each Backspace and '\n' for each Return, repeats included.
  static const std::string& Typed();
};

class InputFeed {
 public:
  // `id` is any number that tells the fingers apart while they are down.
  static void FingerDown(long id, Vec2 position);
  static void FingerMove(long id, Vec2 position);
  static void FingerUp(long id, Vec2 position);

  // The mouse is one finger while its main button is down.
  static void MouseDown(Vec2 position);
  static void MouseMove(Vec2 position);
  static void MouseUp(Vec2 position);
  // Pinches, or twists while Shift is held.
  static void Wheel(float notches, Vec2 position);

  // A repeated KeyDown is no new press.
  static void KeyDown(Key key);
  static void KeyUp(Key key);
  static void Text(std::string_view utf8);

  // Lifts all fingers, without clicks, and all keys.
  static void FocusLost();
};

}  // namespace engine
