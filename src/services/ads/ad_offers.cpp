/*
 * Offers an interstitial when no other offer has acted. The zero scene, the listed scenes and an
 * ad that is not ready rule it out beforehand, and a show that fails is reported as skipped.
 */
#include "services/ads/ad_offers.h"

#include "framework/scenes/scene_loader_base.h"
#include "services/ads/ads_manager.h"

INITIALIZE_SCENE_OFFER(InterstitialAdsOffer);
INITIALIZE_SCENE_OFFER(SleeplessSceneOffer);

namespace QEL {

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& current_scene) {
  return current_scene != SceneLoaderBase::zero_scene && !ScenesList().contains(current_scene) &&
         AdsManager::IsAdReady(AdFormat::Interstitial);
}

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene, const std::string&) {
  if (!AdsManager::ShowInternal(AdFormat::Interstitial)) return OfferReply::Skipped;
  OnShow(current_scene);
  return OfferReply::ShowWithAds;
}

}  // namespace QEL
