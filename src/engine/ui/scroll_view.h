// Lets fingers push a larger `content` about behind its own rectangle, with inertia and springy ends.
// Add a ClipRect to hide what sticks out. Another listener may hand it the drags that it does not want itself.
#pragma once

#include "engine/input/finger_events.h"
#include "engine/ui/ui_rect.h"

namespace engine {

NAMED_ENUM(ScrollEnds, springy, firm, none);

class ScrollView : public Component, public DragListener, public PressListener, public WheelListener {
 public:
  AUTHORED(ScrollView, Component, content, horizontal, vertical, ends, inertia, speed_kept_per_second, scrolled);

  // 0 shows the left or bottom end of the content, 1 the right or top.
  Vec2 Fraction() const;
  void SetFraction(Vec2 fraction);
  bool IsDragged() const { return _finger.has_value(); }

  void OnFingerDown(const FingerEvent&) override { velocity = {}; }
  void OnDragBegin(const FingerEvent& event) override;
  void OnDrag(const FingerEvent& event) override;
  void OnDragEnd(const FingerEvent& event) override;
  void OnWheel(float notches) override;

  Ref<UiRect> content;  // a child
  bool horizontal = true, vertical = false;
  ScrollEnds ends = ScrollEnds::springy;
  bool inertia = true;
  float speed_kept_per_second = 0.135f;
  Vec2 velocity;         // canvas units a second
  Event<Vec2> scrolled;  // with the fraction

 private:
  void OnCreated() override;
  void OnDisabled() override;
  void OnLateFrame() override;
  Vec2 Axes() const { return Vec2(horizontal, vertical); }
  // The values of the content's `at` between which no gap shows.
  Rect Travel() const;
  Vec2 Overshoot(Vec2 at) const;
  void Coast(float seconds);

  std::optional<int> _finger;
  Vec2 _last_at;
};

}  // namespace engine
