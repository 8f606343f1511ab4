// Pins a thing in the world to an edge or the middle of the view, or of the screen's safe area. It happens once.
// Offsets are world units; with `centerRelative` they are fractions of the way from the middle to the edge.
#pragma once

#include "framework/layout/get_screen.h"

namespace QEL {

NAMED_ENUM(hAlignment, none, left, center, right, centerRelative);
NAMED_ENUM(vAlignment, none, top, center, bottom, centerRelative);

// What the two kinds share.
class AlignmentBase : public Component {
 public:
  AUTHORED(AlignmentBase, Component, awakeApply, vAlign, hAlign, xOffset, yOffset);
  BINDABLE(SetAlignment);

  virtual void SetAlignment() = 0;
  // The offsets that would put it at `position` in the camera's view.
  static Vec2 CalculateOffsetForPosition(Vec3 position, Ref<Camera> camera, hAlignment h, vAlignment v);

  bool awakeApply = true;  // otherwise it waits for its first frame
  vAlignment vAlign = vAlignment::none;
  hAlignment hAlign = hAlignment::none;
  float xOffset = 0, yOffset = 0;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
};

class Alignment : public AlignmentBase {
 public:
  AUTHORED(Alignment, AlignmentBase, relative);

  void SetAlignment() override;
  // Takes its offsets from where it stands, and makes both alignments relative.
  void GetRelativePosition();
  static Vec3 CalculatePosition(Vec3 current, Ref<Camera> camera, hAlignment h, vAlignment v, float xOffset,
                                float yOffset);

  bool relative = false;  // both ways, whatever the alignments say
};

namespace Utility {

class SafeAreaAlignment : public AlignmentBase {
 public:
  AUTHORED(SafeAreaAlignment, AlignmentBase, relativeSafeArea);

  void SetAlignment() override;
  static Vec3 CalculatePosition(Vec3 current, Ref<Camera> camera, hAlignment h, vAlignment v, float xOffset,
                                float yOffset, bool relativeSafeArea);

  bool relativeSafeArea = true;
};

}  // namespace Utility
}  // namespace QEL
