/*
 * Cuts a convex polygon down to the filled share of a rectangle, blending picture coordinates
 * along with positions. Straight directions need one cut; round ones go through Slices, which
 * returns one or two convex pieces. The share is measured on `whole`, so a smaller patch inside it
 * can yield an empty piece.
 */
#include "engine/ui/fill.h"

namespace engine {
namespace {

// Keeps the side of the line through `point` that `inward` points to.
Patch Cut(const Patch& patch, Vec2 point, Vec2 inward) {
  Patch kept;
  for (size_t i = 0; i < patch.size(); ++i) {
    const PatchCorner& from = patch[i];
    const PatchCorner& to = patch[(i + 1) % patch.size()];
    const float from_depth = glm::dot(from.position - point, inward);
    const float to_depth = glm::dot(to.position - point, inward);
    if (from_depth >= 0) kept.push_back(from);
    if ((from_depth >= 0) != (to_depth >= 0)) {
      // The two depths lie on different sides of the line, so the divisor is not zero: depths 3
      // and -1 give t = 3 / 4.
      const float t = from_depth / (from_depth - to_depth);
      kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
    }
  }
  return kept;
}

// A slice wider than half a turn is not convex, so each half of the dial is cut by itself.
std::vector<Patch> Slices(const Patch& patch, Vec2 center, float turn, float amount) {
  const Vec2 first_half(-turn, 0);
  // Points from the hand back into the filled part. Clockwise at 0.75 the hand is at nine o'clock
  // and the angle is 90 - 180 = -90, down, which keeps the lower left quarter beside the full
  // right half.
  const Vec2 behind_hand = Direction(90 + turn * (360 * amount - 90));
  const Patch first = Cut(patch, center, first_half);
  if (amount <= 0.5f) return {Cut(first, center, behind_hand)};
  return {first, Cut(Cut(patch, center, -first_half), center, behind_hand)};
}

}  // namespace

Patch PatchOf(const Rect& area, const Rect& uv) {
  return {{area.min, uv.min},
          {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}},
          {area.max, uv.max},
          {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}};
}

std::vector<Patch> FilledPart(const Patch& patch, const Rect& whole, FillDirection direction, float amount) {
  if (amount <= 0) return {};
  if (amount >= 1) return {patch};
  const Vec2 from_min = Lerp(whole.min, whole.max, amount), from_max = Lerp(whole.max, whole.min, amount);
  switch (direction) {
    case FillDirection::right:
      return {Cut(patch, from_min, {-1, 0})};
    case FillDirection::left:
      return {Cut(patch, from_max, {1, 0})};
    case FillDirection::up:
      return {Cut(patch, from_min, {0, -1})};
    case FillDirection::down:
      return {Cut(patch, from_max, {0, 1})};
    case FillDirection::clockwise:
      return Slices(patch, whole.Center(), -1, amount);
    case FillDirection::counterclockwise:
      return Slices(patch, whole.Center(), 1, amount);
  }
  return {};
}

}  // namespace engine
