/*
 * Gathers what the window feeds and, once a frame in the input phase, turns it into the state that
 * the getters of Input read. AdvanceInput takes in the queues of the touch screen and the
 * keyboard, then narrows the touches twice: first to those not kept for a limiting node, then to
 * those that did not land on the interface. The router follows all fingers, the recognizer only
 * the first narrowed list, and lifted fingers are forgotten last. This state is shared by the
 * whole file, so the order of those calls matters.
 */
#include "engine/input/input.h"

#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/input/finger_router.h"
#include "engine/input/gesture_recognizer.h"
#include "engine/input/keyboard.h"
#include "engine/input/picking.h"
#include "engine/input/touch_screen.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

using Action = TouchScreen::Action;

// No touch screen gives a finger this number.
constexpr long kMouseId = std::numeric_limits<long>::min();

TouchScreen touch_screen;
Keyboard keyboard;
FingerRouter router;
GestureRecognizer recognizer;
// The first gathers notches between frames; the second is what this frame shows.
float fed_notches = 0, wheel_notches = 0;
Vec2 wheel_position;

// The fingers limited to a node, by number, each with the limit under which it landed.
Ref<Node> finger_limit;
std::map<int, FingerRouter::Limit> kept_fingers;
// The touches that the rest of the game sees, and where its pointer is.
std::vector<Touch> seen_touches;
// Points into the touch screen's own list, which changes as it advances, so KeepFingers must set
// it anew each frame before it is read.
const Touch* seen_pointer = nullptr;
Vec2 seen_pointer_position;
// The fingers that landed on the interface, by number, and what the world sees without them.
std::set<int> interface_fingers;
std::vector<Touch> world_touches;
const Touch* world_pointer = nullptr;

FingerRouter::Limit CurrentLimit() {
  return {.limited = finger_limit && finger_limit->IsActive(), .within = finger_limit};
}

// A finger that is not kept gets a default limit, not the current one, so one that was down before
// the limit came goes on as it began.
FingerRouter::Limit LimitOf(const Touch& touch) {
  const auto kept = kept_fingers.find(touch.finger);
  return kept == kept_fingers.end() ? FingerRouter::Limit() : kept->second;
}

void KeepFingers(const FingerRouter::Limit& limit) {
  for (const Touch& touch : touch_screen.Touches()) {
    // Only the landing frame enters a finger here. With finger 0 down before the limit and finger
    // 1 landing under it, 1 alone is kept and seen_touches holds just 0.
    if (touch.phase == Touch::Phase::Began && limit.limited) kept_fingers[touch.finger] = limit;
  }
  seen_touches.clear();
  for (const Touch& touch : touch_screen.Touches()) {
    if (!kept_fingers.contains(touch.finger)) seen_touches.push_back(touch);
  }
  const Touch* pointer = touch_screen.PointerTouch();
  seen_pointer = pointer && !kept_fingers.contains(pointer->finger) ? pointer : nullptr;
  // Left alone while there is no seen pointer, which is how Input::Pointer stays where the finger
  // lifted.
  if (seen_pointer) seen_pointer_position = seen_pointer->position;
}

// Where a finger lands decides whose it is until it lifts: the interface there is as it was last drawn, as for the
// finger events.
void SortOutInterfaceFingers() {
  for (const Touch& touch : seen_touches) {
    // Asked once, at the landing, and only of fingers that are not kept; later slides change
    // nothing in the set.
    if (touch.phase == Touch::Phase::Began && Picking::OverUi(touch.position)) interface_fingers.insert(touch.finger);
  }
  world_touches.clear();
  for (const Touch& touch : seen_touches) {
    if (!interface_fingers.contains(touch.finger)) world_touches.push_back(touch);
  }
  world_pointer = seen_pointer && !interface_fingers.contains(seen_pointer->finger) ? seen_pointer : nullptr;
}

// Has to come after all readers of the two collections, so that a finger's last frame is sorted
// like its others. The touch screen may give the number to a new finger in the next frame, which
// would otherwise inherit the old entry.
void ForgetLiftedFingers() {
  for (const Touch& touch : touch_screen.Touches()) {
    if (touch.phase != Touch::Phase::Ended) continue;
    kept_fingers.erase(touch.finger);
    interface_fingers.erase(touch.finger);
  }
}

void AdvanceWheel(const FingerRouter::Limit& limit) {
  // Taking the notches leaves 0 behind, so one turn counts in one frame only.
  const float notches = std::exchange(fed_notches, 0);
  const bool twists = keyboard.Held(Key::Shift);
  wheel_notches = twists ? 0 : notches;
  // A turn that the router takes does not pinch, but Input::Wheel still shows it if there is no
  // limit. With Shift held nothing is offered to the router: 2 notches leave wheel_notches at 0
  // and go to the recognizer as a twist of 2.
  const bool is_taken = wheel_notches != 0 && FingerRouter::TurnWheel(wheel_notches, wheel_position, limit);
  // Limited, the wheel pinches and twists nothing, and a pinch under way ends as the wheel rests.
  if (limit.limited) wheel_notches = 0;
  recognizer.FollowWheel(is_taken ? 0 : wheel_notches, twists && !limit.limited ? notches : 0, wheel_position,
                         Clock::RealDelta());
}

void AdvanceInput() {
  touch_screen.Advance();
  keyboard.Advance(Clock::RealDelta());
  // Read once, so that landing fingers and the wheel go by the same limit in this frame, even if
  // LimitFingersTo is called meanwhile.
  const FingerRouter::Limit limit = CurrentLimit();
  KeepFingers(limit);
  SortOutInterfaceFingers();
  if (const Touch* pointer = touch_screen.PointerTouch()) router.FollowPointer(*pointer, LimitOf(*pointer));
  // Kept fingers are followed too, each under the limit it landed with; only the recognizer and
  // the getters miss them.
  for (const Touch& touch : touch_screen.Touches()) router.Follow(touch, LimitOf(touch));
  recognizer.Follow(seen_touches);
  AdvanceWheel(limit);
  ForgetLiftedFingers();
}
FRAME_SYSTEM(Phase::Input, AdvanceInput);

const Touch* PointerFor(Input::Reader reader) {
  return reader == Input::Reader::Interface ? seen_pointer : world_pointer;
}

bool PointerIsIn(Touch::Phase phase, Input::Reader reader) {
  const Touch* pointer = PointerFor(reader);
  return pointer && pointer->phase == phase;
}

}  // namespace

Vec2 Input::Pointer() { return seen_pointer_position; }
bool Input::PointerPressed(Reader reader) { return PointerIsIn(Touch::Phase::Began, reader); }
// True from the landing frame on, and false in the frame of the lift, in which the pointer still
// exists.
bool Input::PointerHeld(Reader reader) { return PointerFor(reader) && !PointerReleased(reader); }
bool Input::PointerReleased(Reader reader) { return PointerIsIn(Touch::Phase::Ended, reader); }
bool Input::PointerOverUi() { return seen_pointer && Picking::OverUi(Pointer()); }

// The span looks into a list that is rebuilt each frame, so it must not be kept for the next one.
std::span<const Touch> Input::Touches(Reader reader) {
  return reader == Reader::Interface ? seen_touches : world_touches;
}
void Input::SetMultiTouch(bool allowed) { touch_screen.multi_touch = allowed; }
bool Input::MultiTouch() { return touch_screen.multi_touch; }
void Input::LimitFingersTo(Ref<Node> node) { finger_limit = node; }
void Input::LetGoOfPresses() { router.LetGo(); }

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
// Moves with no button down may be fed as well: the touch screen drops reports for a finger that
// it does not know.
void InputFeed::MouseMove(Vec2 position) { FingerMove(kMouseId, position); }
void InputFeed::MouseUp(Vec2 position) { FingerUp(kMouseId, position); }

void InputFeed::Wheel(float notches, Vec2 position) {
  // Turns add up while the place is the latest one: 1 notch and then 2 make 3 at the second
  // position.
  fed_notches += notches;
  wheel_position = position;
}

void InputFeed::KeyDown(Key key) {
  keyboard.Feed(key, true);
  // Goes in at each KeyDown, so a repeated key types again although the keyboard counts no new
  // press.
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
