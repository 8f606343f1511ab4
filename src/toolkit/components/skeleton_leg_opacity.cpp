/*
 * Sets one alpha on the upper leg slots and another on the lower, keeping the rest of each slot's
 * colour.
 */
#include "toolkit/components/skeleton_leg_opacity.h"

REGISTER(SkeletonLegOpacity);

void SkeletonLegOpacity::Apply(float upper, float lower) {
  const auto fade = [this](const std::vector<std::string>& slots, float alpha) {
    for (const std::string& slot : slots) _skeleton->SetSlotColor(slot, _skeleton->SlotColor(slot).WithAlpha(alpha));
  };
  fade(_upLegPart, upper);
  fade(_legPart, lower);
}
