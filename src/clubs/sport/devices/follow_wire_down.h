// A hanging rope whose lower end the finger can pull about, within a rectangle of the world.
#pragma once

#include "engine/prelude.h"

class HookFollow;

namespace Location::SportClub {

class FollowWireDown : public Component {
 public:
  AUTHORED(FollowWireDown, Component, isEnabled, bottomWirePart, maxX, maxY, minX, minY);
  BINDABLE(SetEnableDisable);

  static inline Ref<FollowWireDown> instance;

  // How far the finger moved in the last frame, at most 1.
  float GetDelta() const { return delta; }
  void SetEnableDisable(bool enable);

 private:
  void OnCreated() override { instance = this; }
  void OnFrame() override;
  void Hold();
  void Release();

  bool isEnabled = false;
  Ref<HookFollow> bottomWirePart;
  float maxX = 0, maxY = 0, minX = 0, minY = 0;
  Vec2 prevClickPos;
  float delta = 0;
};

// Gives the hinge of a rope segment a spring, which curls the rope.
class SegmentControl : public Component {
 public:
  AUTHORED(SegmentControl, Component);

 private:
  void OnFirstFrame() override;
};

}  // namespace Location::SportClub
