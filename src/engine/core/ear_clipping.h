// Triangles of a simple outline over its own corners, for meshes cut out of flat things.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct EarClipping {
  // Indices into the outline, each triangle in the outline's own winding.
  std::vector<std::array<int, 3>> triangles;
  // Then it has no triangles: no outline that crosses itself is cut.
  bool crosses_itself = false;
};

// Cuts away one ear after another: a corner that turns the outline's way with no other corner in its triangle.
// The outline may run either way, and closes by itself. Corners on a straight stretch, and repeated points, are kept
// as corners of the triangles about them; they make no triangle of their own, so an outline without area has none.
// It always ends: n corners give at most n - 2 triangles.
EarClipping ClipEars(std::span<const Vec2> outline);

// Whether two edges that do not share an end meet anywhere, touching included.
bool CrossesItself(std::span<const Vec2> outline);

}  // namespace engine
