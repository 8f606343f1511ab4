/*
 * Draws letters laid out in pixels, scaled down to world units; without a box the bounds are
 * everywhere and the room is measured.
 */
#include "engine/render/text/world_text.h"

namespace engine {

REGISTER(WorldText);

Rect WorldText::LocalBounds() const { return box ? Rect::Around({}, *box * 2.f) : kEverywhere; }

void WorldText::Draw(Batch& batch) {
  batch.SetTransform(batch.Transform() * Mat4(glm::mat3(1 / kPixelsPerUnit)));
  batch.SetTint(material.color.WithAlpha(batch.Tint().a));
  DrawLetters(batch, Rect::Around({}, box ? *box * kPixelsPerUnit : Measure() + 1.f), color.WithAlpha(1));
}

}  // namespace engine
