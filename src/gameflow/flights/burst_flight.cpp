/*
 * Splits an amount over a limited number of icons and writes two moves for each, a burst outwards
 * and then a flight to the target, into a caller's timeline. Plan works out the share and the
 * times of each leg, and Fly turns one leg into tweens.
 */
#include "gameflow/flights/burst_flight.h"

#include "engine/ui/canvas.h"
#include "media/audio/audio_controller.h"

namespace {

constexpr float kCanvasUnitsPerUnit = 100;

float UnitAround(const Node& icon) {
  const Ref<Node> parent = icon.Parent();
  return parent && parent->FindAbove<Canvas>() ? kCanvasUnitsPerUnit * parent->WorldScale().y : 1;
}

}  // namespace

std::vector<BurstFlight::Leg> BurstFlight::Plan(int count, int mostIcons) const {
  const int icons = std::min(count, mostIcons);
  // Rounding the running total instead of each share keeps the sum exact: 10 over 4 icons gives
  // totals of 0, 2, 5, 7 and 10, so shares of 2, 3, 2 and 3. The product is 64-bit so that a large
  // count cannot overflow. With a count of zero the loop never runs and nothing is divided.
  const auto carriedBy = [&](int first) { return static_cast<int>(int64_t{count} * first / icons); };
  std::vector<Leg> legs;
  for (int i = 0; i < icons; ++i) {
    const float leaves = static_cast<float>(i) * delayBetweenItems;
    legs.push_back({carriedBy(i + 1) - carriedBy(i), leaves, leaves + dropDuration + pathDuration});
  }
  return legs;
}

void BurstFlight::Fly(const Sequence& timeline, const Leg& leg, Ref<Node> icon, Vec3 from, Vec3 to) const {
  icon->SetPosition(from);
  const Vec3 burst = from + Vec3(Random::InCircle() * dropRadius * UnitAround(*icon), 0);
  timeline.Insert(leg.leaves, Tween::Move(icon, burst, dropDuration))
      .Insert(leg.leaves + dropDuration, Tween::Move(icon, to, pathDuration).Ease(Ease::InSine));
}

void PlayUnlessCrowded(std::string_view sound, int crowd) {
  if (std::ssize(AudioController::GetGroup(StreamGroup::FX).GetAllPlaying()) < crowd) AudioController::PlaySound(sound);
}
