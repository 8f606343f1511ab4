// The part of a rectangle that a partly filled image shows.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace engine {

// Where the filling heads. The round ones start at twelve o'clock.
NAMED_ENUM(FillDirection, right, left, up, down, clockwise, counterclockwise);

// A convex polygon whose corners carry picture coordinates.
struct PatchCorner {
  Vec2 position, uv;
};
using Patch = std::vector<PatchCorner>;

Patch PatchOf(const Rect& area, const Rect& uv);
// What remains of `patch`, which lies in `whole`, when `amount` (0 to 1) of `whole` is filled.
std::vector<Patch> FilledPart(const Patch& patch, const Rect& whole, FillDirection direction, float amount);

}  // namespace engine
