#include "engine/input/input.h"

#include <limits>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/input/finger_router.h"
#include "engine/input/gesture_recognizer.h"
#include "engine/input/keyboard.h"
#include "engine/input/picking.h"
#include "engine/input/touch_screen.h"

namespace engine {
namespace {

using Action = TouchScreen::Action;

// No touch screen gives a finger this number.
constexpr long kMouseId = std::numeric_limits<long>::min();

TouchScreen touch_screen;
Keyboard keyboard;
FingerRouter router;
GestureRecognizer recognizer;
float fed_notches = 0, wheel_notches = 0;
Vec2 wheel_position;

void AdvanceWheel() {
  const float notches = std::exchange(fed_notches, 0);
  const bool twists = keyboard.Held(Key::Shift);
  wheel_notches = twists ? 0 : notches;
  const bool is_taken = wheel_notches != 0 && FingerRouter::TurnWheel(wheel_notches, wheel_position);
  recognizer.FollowWheel(is_taken ? 0 : wheel_notches, twists ? notches : 0, wheel_position, Clock::RealDelta());
}

void AdvanceInput() {
  touch_screen.Advance();
  keyboard.Advance(Clock::RealDelta());
  if (const Touch* pointer = touch_screen.PointerTouch()) router.FollowPointer(*pointer);
  for (const Touch& touch : touch_screen.Touches()) router.Follow(touch);
  recognizer.Follow(touch_screen.Touches());
  AdvanceWheel();
}
FRAME_SYSTEM(Phase::Input, AdvanceInput);

bool PointerIsIn(Touch::Phase phase) {
  return touch_screen.PointerTouch() && touch_screen.PointerTouch()->phase == phase;
}

}  // namespace

Vec2 Input::Pointer() { return touch_screen.Pointer(); }
bool Input::PointerPressed() { return PointerIsIn(Touch::Phase::Began); }
bool Input::PointerHeld() { return touch_screen.PointerTouch() && !PointerReleased(); }
bool Input::PointerReleased() { return PointerIsIn(Touch::Phase::Ended); }
bool Input::PointerOverUi() { return touch_screen.PointerTouch() && Picking::OverUi(Pointer()); }

std::span<const Touch> Input::Touches() { return touch_screen.Touches(); }
void Input::SetMultiTouch(bool allowed) { touch_screen.multi_touch = allowed; }
bool Input::MultiTouch() { return touch_screen.multi_touch; }

float Input::Wheel() { return wheel_notches; }
Vec2 Input::WheelPosition() { return wheel_position; }

bool Input::KeyPressed(Key key) { return keyboard.Pressed(key); }
bool Input::KeyHeld(Key key) { return keyboard.Held(key); }
bool Input::KeyReleased(Key key) { return keyboard.Released(key); }
Vec2 Input::Axes() { return keyboard.Axes(); }
Vec2 Input::RawAxes() { return keyboard.RawAxes(); }
const std::string& Input::Typed() { return keyboard.Typed(); }

void InputFeed::FingerDown(long id, Vec2 position) { touch_screen.Feed(Action::Down, id, position); }
void InputFeed::FingerMove(long id, Vec2 position) { touch_screen.Feed(Action::Move, id, position); }
void InputFeed::FingerUp(long id, Vec2 position) { touch_screen.Feed(Action::Up, id, position); }
void InputFeed::MouseDown(Vec2 position) { FingerDown(kMouseId, position); }
void InputFeed::MouseMove(Vec2 position) { FingerMove(kMouseId, position); }
void InputFeed::MouseUp(Vec2 position) { FingerUp(kMouseId, position); }

void InputFeed::Wheel(float notches, Vec2 position) {
  fed_notches += notches;
  wheel_position = position;
}

void InputFeed::KeyDown(Key key) {
  keyboard.Feed(key, true);
  if (key == Key::Backspace) Text("\b");
  if (key == Key::Return) Text("\n");
}

void InputFeed::KeyUp(Key key) { keyboard.Feed(key, false); }
void InputFeed::Text(std::string_view utf8) { keyboard.FeedText(utf8); }

void InputFeed::FocusLost() {
  touch_screen.Feed(Action::CancelAll);
  keyboard.ReleaseAll();
}

}  // namespace engine
