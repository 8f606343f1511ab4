// Ambient keeps a piece of scenery alive in one line: `Ambient: {sway: 3}` for a palm, `{bob: 0.1}` for a float,
// `{spin: 90}` for a fan. The movements add up, and lie on top of wherever else the node is put. Neighbours are out
// of step with each other by themselves.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Ambient : public Component {
 public:
  AUTHORED(Ambient, Component, sway, bob, spin, pulse, drift, travel, period, phase, real_time);

  float sway = 0;   // degrees to either side, about the pivot
  float bob = 0;    // units up and down
  float spin = 0;   // degrees a second
  float pulse = 0;  // the part of its size by which it swells and shrinks
  Vec2 drift;       // units to either side, wandering slowly
  Vec2 travel;      // units covered in each period, after which it starts over: passing clouds, a conveyor
  float period = 3;
  float phase = -1;  // 0 to 1, where in the period it starts; by default that depends on where it stands
  bool real_time = false;

 private:
  // A value that rests somewhere and is shown a little off it. When someone else changes it, the rest moves along.
  struct Resting {
    Vec3 rest, shown, offset;
    float factor = 1;

    Vec3 Show(Vec3 now, Vec3 new_offset, float new_factor = 1);
  };

  void OnFirstFrame() override;
  void OnFrame() override;

  double _time = 0;
  Resting _position, _angles, _scale;
};

}  // namespace engine
