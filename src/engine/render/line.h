// A line is a band through given points; a trail is one that its moving node leaves behind. Both lie in the x-y
// plane, with widths in world units whatever the node's scale.
#pragma once

#include <deque>

#include "engine/render/drawable.h"

namespace engine {

// The look that lines and trails share.
class Ribbon : public Drawable {
 public:
  AUTHORED(Ribbon, Drawable, width, taper, start_color, end_color, round_ends, repeats_picture);

  bool IsInWorldSpace() const override { return true; }
  Rect LocalBounds() const override;
  void Draw(Batch& batch) override;

  float width = 0.1f;
  // Factors on the width, spread evenly from start to end: [1, 0] tapers to a point.
  std::vector<float> taper;
  Color start_color, end_color;
  bool round_ends = true;
  bool repeats_picture = false;  // the material's picture once to a unit, not once over the whole length

 protected:
  virtual std::vector<Vec3> WorldPoints() const = 0;

 private:
  float WidthAt(float along) const;
};

class Line : public Ribbon {
 public:
  AUTHORED(Line, Ribbon, points, world_space, loop);

  std::vector<Vec3> points;
  bool world_space = false;  // whether the points ignore the node's transform
  bool loop = false;

 protected:
  std::vector<Vec3> WorldPoints() const override;
};

// It starts at the node and ends at the oldest point.
class Trail : public Ribbon {
 public:
  AUTHORED(Trail, Ribbon, seconds, spacing, emitting);

  void Clear() { _marks.clear(); }
  void AddPoint(Vec3 world);
  int PointCount() const { return int(_marks.size()); }

  float seconds = 0.5f;  // how long a point lasts
  float spacing = 0.1f;  // the least distance between points
  bool emitting = true;

 protected:
  void OnEnabled() override { Clear(); }
  std::vector<Vec3> WorldPoints() const override;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  void OnLateFrame() override;

  std::deque<Mark> _marks;  // newest first
  double _time = 0;
};

}  // namespace engine
