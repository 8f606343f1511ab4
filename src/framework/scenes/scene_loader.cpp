/*
 * Adds the game's scene enum, interstitials and banners to the name-based loader. Scene changes
 * arrive from World as two names and leave through OnSceneLoaded as enum values.
 */
#include "framework/scenes/scene_loader.h"

#include "framework/utilities/utils.h"
#include "services/ads/ads_manager.h"

namespace {

void TellSceneLoaded(const std::string& from, const std::string& to) {
  SceneLoader::OnSceneLoaded().Raise(Utils::ToEnum<Scenes>(from), Utils::ToEnum<Scenes>(to));
}

}  // namespace

Ref<TransitionHandler> SceneLoader::SimulateTransition(Callback<> on_screen_obscured, bool show_ads,
                                                       float override_duration) {
  Callback<> ad;
  // The callback stays empty unless an ad is both wanted and ready, and the base loader takes an
  // empty one to mean no ad when it picks the fade.
  if (show_ads && AdsManager::IsAdReady(AdFormat::Interstitial)) ad = {Owner::RunLong(), AdsManager::ShowInterstitial};
  return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), ad, override_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, BannerPosition pos) {
  AdsManager::SetBannerPosition(pos);
  if (visible) *visible ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
}

Scenes SceneLoader::GetCurrentScene() { return Utils::ToEnum<Scenes>(World::ActiveScene()); }

Event<Scenes, Scenes>& SceneLoader::OnSceneLoaded() {
  static Event<Scenes, Scenes> onSceneLoaded;
  // Hooked up on access, so nobody can subscribe to the enum event without its source being
  // connected, and no start-up step is needed.
  World::active_scene_changed.AddOnce(Owner::RunLong(), TellSceneLoaded);
  return onSceneLoaded;
}
