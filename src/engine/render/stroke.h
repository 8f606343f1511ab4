// A stroke is a band through points in the x-y plane, with rounded corners and edges that fade over one pixel.
// Lines and trails are drawn with it.
#pragma once

#include <span>

#include "engine/render/batch.h"

namespace engine {

struct StrokePoint {
  Vec3 position;
  float width = 0;
  Color color;
  float u = 0;  // the texture coordinate along the stroke
};

struct StrokeStyle {
  const Page* page = nullptr;
  Vec2 tiling{1, 1};
  Vec2 offset;
  bool round_ends = true;
  bool closed = false;  // the last point repeats the first
};

void AddStroke(Batch& batch, std::span<const StrokePoint> points, const StrokeStyle& style);

}  // namespace engine
