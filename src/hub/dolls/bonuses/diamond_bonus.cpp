/*
 * Splits a diamond's tap from its payment: OnTapAction disarms the bonus and raises _onClick, and
 * Action adds the diamonds each time it is called.
 */
#include "hub/dolls/bonuses/diamond_bonus.h"

#include "gameflow/currencies/resource_view_interactive.h"

namespace Location {

REGISTER(DiamondBonus);
REGISTER(DiamondBonusActivity);

void DiamondBonus::OnTapAction() {
  if (std::exchange(tapPossibility, false)) _onClick();
}

void DiamondBonus::Action() {
  ResourceSystem::GetResource(ResourceType::Diamonds)->Add(diamondRewardCount);
  ResourceViewInteractive::Accrue(diamondRewardCount, ResourceType::Diamonds, GetNode()->Position());
}

}  // namespace Location
