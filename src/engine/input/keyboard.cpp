/*
 * Replays the queued key strokes frame by frame, at most one change for each key, and derives the
 * two axes from the keys then held. Feeding only queues; Advance is what moves strokes and text
 * into the state that the getters read.
 */
#include "engine/input/keyboard.h"

#include <utility>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr float kAxisChangePerSecond = 3;

// From Key::Escape on.
constexpr std::string_view kKeyWords[] = {"Escape", "Space", "Return", "Tab",  "Backspace", "Delete",  "Home", "End",
                                          "Left",   "Right", "Up",     "Down", "Shift",     "Control", "Alt"};

// Relies on the order of the enum, testing its groups from the last to the first: Digit7 is below
// F1 but not below Digit0, and 7 places after it, hence "7".
std::string KeyName(Key key) {
  const auto after = [key](Key first) { return static_cast<int>(key) - static_cast<int>(first); };
  if (key >= Key::Escape) return std::string(kKeyWords[after(Key::Escape)]);
  if (key >= Key::F1) return fmt::format("F{}", after(Key::F1) + 1);
  if (key >= Key::Digit0) return std::to_string(after(Key::Digit0));
  return {static_cast<char>('A' + after(Key::A))};
}

// A reversal starts from the middle, so that a doll turns at once.
float EaseAxis(float value, float target, float seconds) {
  return Approach(value * target < 0 ? 0.f : value, target, kAxisChangePerSecond * seconds);
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  for (int i = 0; i <= static_cast<int>(Key::Alt); ++i) {
    if (KeyName(Key(i)) == name) return Key(i);
  }
  return std::nullopt;
}

// Queues a lift for each key behind the strokes that already wait; Advance skips the lifts of keys
// that are not held.
void Keyboard::ReleaseAll() {
  for (size_t i = 0; i < kKeyCount; ++i) Feed(Key(i), false);
}

void Keyboard::Advance(float seconds) {
  _typed = std::exchange(_waiting_text, {});
  _changed.reset();
  for (; !_waiting.empty(); _waiting.pop_front()) {
    const auto [key, down] = _waiting.front();
    // Repeats are dropped before the test below, so they never hold up the queue.
    if (Held(key) == down) continue;
    // A second change of one key stops the queue, and later strokes of other keys wait with it to
    // keep their order. Down, up, down of one key thus takes three frames.
    if (_changed[Index(key)]) break;
    _held[Index(key)] = down;
    _changed[Index(key)] = true;
  }
  const Vec2 target = RawAxes();
  _axes = {EaseAxis(_axes.x, target.x, seconds), EaseAxis(_axes.y, target.y, seconds)};
}

Vec2 Keyboard::RawAxes() const {
  // An arrow and its letter together push no harder than one; opposite keys cancel out to 0.
  const auto push = [this](Key arrow, Key letter) { return Held(arrow) || Held(letter) ? 1.f : 0.f; };
  return {push(Key::Right, Key::D) - push(Key::Left, Key::A), push(Key::Up, Key::W) - push(Key::Down, Key::S)};
}

}  // namespace engine
