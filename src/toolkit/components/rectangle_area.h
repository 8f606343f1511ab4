// Rectangles placed in a scene, and observers of what enters and leaves them.
#pragma once

#include "engine/prelude.h"

namespace Additions::Utils {

class RectangleArea : public Component {
 public:
  AUTHORED(RectangleArea, Component, useCustomCenter, center, Height, Width);

  bool UseCustomCenter() const { return useCustomCenter; }
  Vec2 Center() const { return center; }
  // Around the node's local position.
  Rect Rectangle() const {
    return Rect::Around(Vec2(GetNode()->LocalPosition()) + (useCustomCenter ? center : Vec2()), {Width, Height});
  }

  float Height = 1, Width = 1;

 private:
  bool useCustomCenter = false;
  Vec2 center;
};

namespace Rectangle {

// Stands beside a collider on the layer "Rect".
class RectTriggerObserver : public Component {
 public:
  AUTHORED(RectTriggerObserver, Component);

  bool OnRect() const { return _onRect; }
  void OnRectEnter(Ref<RectangleArea> area);
  void OnRectExit(Ref<RectangleArea> area);

  Event<Ref<RectangleArea>> AreaEntered, AreaLeft;

 private:
  bool _onRect = false;
};

// Watches the area on its node. It notices three things at a time.
class RectangleAreaObserver : public Component {
 public:
  AUTHORED(RectangleAreaObserver, Component);

 private:
  void OnPhysicsStep() override;

  std::vector<Ref<RectTriggerObserver>> _colliderList;
};

// Around the node's world position.
class RectangleAreaUI : public Component {
 public:
  AUTHORED(RectangleAreaUI, Component, Height, Width);

  Rect Rectangle() const { return Rect::Around(GetNode()->Position(), {Width, Height}); }

  float Height = 1, Width = 1;
};

// The bottom band of an area.
class RectangleHeightLimitation : public Component {
 public:
  AUTHORED(RectangleHeightLimitation, Component, height, rectangleArea);

  Rect Rectangle() const;

 private:
  float height = 0;
  Ref<RectangleArea> rectangleArea;
};

}  // namespace Rectangle
}  // namespace Additions::Utils
