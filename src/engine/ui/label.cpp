#include "engine/ui/label.h"

#include "engine/core/clock.h"

namespace engine {

REGISTER(Label);

void Label::Draw(Batch& batch) {
  const Rect area = GetRect()->Area();
  // The colour is for the letters; the outline and emoji only fade along.
  batch.SetTint(material.color.WithAlpha(batch.Tint().a));
  DrawLetters(batch, area, color.WithAlpha(1));
  if (shows_caret && std::fmod(Clock::RealNow(), 1) < 0.5) {
    batch.AddRect(nullptr, Rect::Around(LaidOut(area).end + Vec2(size / 10, 0), {size / 12, size}), {}, color);
  }
}

}  // namespace engine
