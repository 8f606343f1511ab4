/*
 * Shows a rewarded ad and routes its outcome to Succeed or Fail.
 */
#include "toolkit/components/rewarded_content.h"

#include "services/ads/ads_manager.h"

REGISTER(RewardedContent);

void RewardedContent::OnClick() {
  AdsManager::ShowRewardedAd({this, &RewardedContent::Succeed}, {this, &RewardedContent::Fail});
}
