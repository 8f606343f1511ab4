#include "cook/pictures/outline.h"

#include <algorithm>
#include <cmath>

namespace cook {
namespace {

using engine::IVec2;
using engine::Pixel;
using engine::Vec2;

constexpr uint8_t kCovered = 128;
// Right, down, left, up: a turn to the right is the next one.
constexpr IVec2 kSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

// Labels the 4-connected covered patches from 1, and gives the label of the largest and its first texel in rows.
struct Patches {
  std::vector<int> labels;
  int largest = 0;
  IVec2 first;
};

Patches FindPatches(const std::vector<Pixel>& texels, IVec2 size) {
  Patches patches{std::vector<int>(texels.size(), 0)};
  std::vector<size_t> waiting;
  size_t largest_count = 0;
  int label = 0;
  for (size_t start = 0; start < texels.size(); ++start) {
    if (texels[start].a < kCovered || patches.labels[start] != 0) continue;
    ++label;
    size_t count = 0;
    patches.labels[start] = label;
    waiting.assign(1, start);
    while (!waiting.empty()) {
      const size_t at = waiting.back();
      waiting.pop_back();
      ++count;
      const IVec2 texel(int(at % size_t(size.x)), int(at / size_t(size.x)));
      for (const IVec2& step : kSteps) {
        const IVec2 next = texel + step;
        if (next.x < 0 || next.y < 0 || next.x >= size.x || next.y >= size.y) continue;
        const size_t index = size_t(next.y) * size_t(size.x) + size_t(next.x);
        if (texels[index].a < kCovered || patches.labels[index] != 0) continue;
        patches.labels[index] = label;
        waiting.push_back(index);
      }
    }
    if (count > largest_count) {
      largest_count = count;
      patches.largest = label;
      patches.first = {int(start % size_t(size.x)), int(start / size_t(size.x))};
    }
  }
  return patches;
}

// Walks the cracks between texels round the patch, keeping it on the right, and notes each corner.
std::vector<Vec2> Walk(const Patches& patches, IVec2 size) {
  const auto inside = [&](IVec2 texel) {
    return texel.x >= 0 && texel.y >= 0 && texel.x < size.x && texel.y < size.y &&
           patches.labels[size_t(texel.y) * size_t(size.x) + size_t(texel.x)] == patches.largest;
  };
  // The texel that has `corner` as one of its corners, on the side of `quadrant`.
  const auto texel_at = [](IVec2 corner, IVec2 quadrant) {
    return corner + IVec2(quadrant.x > 0 ? 0 : -1, quadrant.y > 0 ? 0 : -1);
  };
  const auto turn = [&](IVec2 corner, int heading) {
    const IVec2 ahead = kSteps[heading], right = kSteps[(heading + 1) % 4];
    if (!inside(texel_at(corner, ahead + right))) return (heading + 1) % 4;
    if (inside(texel_at(corner, ahead - right))) return (heading + 3) % 4;  // 4-connected: a lone diagonal is out
    return heading;
  };

  std::vector<Vec2> corners;
  const IVec2 start = patches.first;  // the top left corner of the topmost, leftmost texel, heading right
  IVec2 corner = start;
  int heading = 0;
  const size_t most_steps = 4 * (size_t(size.x) + 1) * (size_t(size.y) + 1);
  for (size_t step = 0; step < most_steps; ++step) {
    const int next = turn(corner, heading);
    if (next != heading || step == 0) corners.emplace_back(corner);
    heading = next;
    corner += kSteps[heading];
    if (corner == start && turn(corner, heading) == 0) break;
  }
  return corners;
}

float DistanceToLine(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float length = glm::length(along);
  if (length < 1e-6f) return glm::distance(point, from);
  return std::abs(along.x * (point.y - from.y) - along.y * (point.x - from.x)) / length;
}

// Keeps the corners of [first, last] (indices into a closed ring) that stand further than `tolerance` from the
// chord, recursively; `keep` marks them.
void Simplify(const std::vector<Vec2>& ring, size_t first, size_t last, float tolerance, std::vector<bool>& keep) {
  const size_t count = ring.size();
  const size_t span = (last + count - first) % count;
  if (span < 2) return;
  float farthest = -1;
  size_t chosen = first;
  for (size_t step = 1; step < span; ++step) {
    const size_t index = (first + step) % count;
    const float distance = DistanceToLine(ring[index], ring[first], ring[last]);
    if (distance > farthest) farthest = distance, chosen = index;
  }
  if (farthest <= tolerance) return;
  keep[chosen] = true;
  Simplify(ring, first, chosen, tolerance, keep);
  Simplify(ring, chosen, last, tolerance, keep);
}

std::vector<Vec2> Simplified(const std::vector<Vec2>& ring, float tolerance) {
  // Split the ring at its first corner and the corner furthest from it.
  size_t opposite = 0;
  for (size_t index = 1; index < ring.size(); ++index) {
    if (glm::distance(ring[index], ring[0]) > glm::distance(ring[opposite], ring[0])) opposite = index;
  }
  std::vector<bool> keep(ring.size(), false);
  keep[0] = keep[opposite] = true;
  Simplify(ring, 0, opposite, tolerance, keep);
  Simplify(ring, opposite, 0, tolerance, keep);
  std::vector<Vec2> kept;
  for (size_t index = 0; index < ring.size(); ++index) {
    if (keep[index]) kept.push_back(ring[index]);
  }
  return kept;
}

}  // namespace

std::vector<Vec2> TraceOutline(const std::vector<Pixel>& texels, IVec2 size, int most_corners) {
  const Patches patches = FindPatches(texels, size);
  if (patches.largest == 0) return {};
  const std::vector<Vec2> ring = Walk(patches, size);
  most_corners = std::max(most_corners, 3);
  if (ring.size() <= size_t(most_corners)) return ring;
  // Staircases of single texels are no shape: half a texel is the least that is worth a corner.
  std::vector<Vec2> kept = ring;
  for (float tolerance = 0.5f;; tolerance *= 1.25f) {
    std::vector<Vec2> fewer = Simplified(ring, tolerance);
    if (fewer.size() < 3) return kept;  // a sliver: the last that still had an inside
    kept = std::move(fewer);
    if (kept.size() <= size_t(most_corners)) return kept;
  }
}

}  // namespace cook
