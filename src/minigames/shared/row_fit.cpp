/*
 * Compares the number of active children with _measured on each late frame and, when it differs,
 * works out a new half-height for the camera.
 */
#include "minigames/shared/row_fit.h"

#include "engine/animation/tween/tween.h"
#include "engine/render/camera.h"

REGISTER(RowFit);

void RowFit::OnCreated() {
  _camera = Get<Camera>();
  _nearest = _camera->half_height;
}

void RowFit::OnLateFrame() {
  std::vector<Ref<Node>> things = row->Children();
  std::erase_if(things, [](const Ref<Node>& thing) { return !thing->IsActive(); });
  if (std::ssize(things) == _measured) return;
  const float wanted = HalfHeightFor(things);
  if (_measured < 0) {
    _camera->half_height = wanted;
  } else if (wanted != _aimedAt) {
    Tween::KillAll(_camera);
    Tween::Field(_camera, &Camera::half_height, wanted, seconds).Ease(Ease::InOutSine);
  }
  _measured = static_cast<int>(things.size());
  _aimedAt = wanted;
}

float RowFit::HalfHeightFor(const std::vector<Ref<Node>>& things) const {
  // The minimum and maximum below need at least one thing.
  if (things.empty()) return _nearest;
  const auto [left, right] =
      std::ranges::minmax(things | std::views::transform([](const Ref<Node>& thing) { return thing->Position().x; }));
  // Things from x -3 to 3 with margin 1 span 8; at aspect 0.5 that takes a half-height of 8.
  return std::max(_nearest, (right - left + 2 * margin) / 2 / _camera->Aspect());
}
