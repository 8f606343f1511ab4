// Turns the device's reports into the touches of each frame and the pointer. Game code reads them through Input.
#pragma once

#include <deque>
#include <vector>

#include "engine/input/input.h"

namespace engine {

class TouchScreen {
 public:
  enum class Action { Down, Move, Up, CancelAll };

  void Feed(Action action, long id = 0, Vec2 position = {}) { _waiting.push_back({action, id, position}); }

  // Takes in what was fed, up to the first report that would hide a landing or a lift of this frame.
  void Advance();

  std::span<const Touch> Touches() const { return _touches; }
  // The touch that is the pointer in this frame, if any.
  const Touch* PointerTouch() const;
  Vec2 Pointer() const { return _pointer; }

  bool multi_touch = true;

 private:
  struct Report {
    Action action;
    long id;
    Vec2 position;
  };

  // Each says false if the report has to wait for the next frame.
  bool Take(const Report& report);
  bool Land(long id, Vec2 position);
  bool CancelAll();

  void ForgetLifted();
  Touch* Find(long id);
  bool AnyIn(Touch::Phase phase) const;

  std::deque<Report> _waiting;
  std::vector<Touch> _touches;
  std::vector<long> _ids;  // the device's, by finger number
  std::optional<int> _pointer_finger;
  Vec2 _pointer;
};

}  // namespace engine
