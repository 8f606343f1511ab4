// The keys, the two axes and the typed text, frame by frame. Game code reads them through Input.
#pragma once

#include <bitset>
#include <deque>

#include "engine/input/input.h"

namespace engine {

class Keyboard {
 public:
  void Feed(Key key, bool down) { _waiting.push_back({key, down}); }
  void FeedText(std::string_view text) { _waiting_text += text; }
  void ReleaseAll();

  // Takes in what was fed. A key changes once a frame, so that no quick stroke is lost.
  void Advance(float seconds);

  bool Pressed(Key key) const { return _changed[Index(key)] && Held(key); }
  bool Held(Key key) const { return _held[Index(key)]; }
  bool Released(Key key) const { return _changed[Index(key)] && !Held(key); }
  Vec2 Axes() const { return _axes; }
  Vec2 RawAxes() const;
  const std::string& Typed() const { return _typed; }

 private:
  struct Stroke {
    Key key;
    bool down;
  };
  static constexpr size_t kKeyCount = static_cast<size_t>(Key::Alt) + 1;
  static size_t Index(Key key) { return static_cast<size_t>(key); }

  std::deque<Stroke> _waiting;
  std::string _waiting_text, _typed;
  std::bitset<kKeyCount> _held, _changed;
  Vec2 _axes;
};

}  // namespace engine
