// Small sums on interface rectangles.
#pragma once

#include "engine/ui/ui_rect.h"
#include "framework/framework.h"

namespace QEL {

struct RectTransformUtils {
  // The rectangle stays where it is.
  static void CenterPivot(Ref<UiRect> rect) {
    const Vec2 shift = 0.5f - rect->Pivot();
    if (shift == Vec2()) return;
    const Vec2 at = rect->At() + MultiplyV2({shift, rect->OwnSize(), Vec2(rect->GetNode()->LocalScale())});
    rect->SetPivot(Vec2(0.5f));
    rect->SetAt(at);
  }

  static Vec2 MultiplyV2(std::initializer_list<Vec2> items) {
    Vec2 product(1);
    for (const Vec2& item : items) product *= item;
    return product;
  }
};

}  // namespace QEL
