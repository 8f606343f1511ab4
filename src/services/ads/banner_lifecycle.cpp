/*
 * Turns the rules of the scene, the game's overrides and the fade of the screen into one decision
 * about the banner. RestoreImpression takes that decision and ends in ShowInternal or
 * HideInternal. Showing goes by way of the ordered views, which answer through
 * OnVisibilityChanged, and there the provider's banner is switched on; hiding switches it off
 * directly. A fade begins by dropping the overrides and ends by applying the rules of the scene
 * then active.
 */
#include "services/ads/banner_lifecycle.h"

#include "engine/platform/platform.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/utilities/utils.h"
#include "model/scenes.h"
#include "services/ads/ads_log.h"
#include "services/ads/ads_manager.h"

namespace QEL {

// The constructor has already registered this object for fades, so just the previous one has to be
// taken out, before it is destroyed. Wishes and overrides carry over, so a call such as Hide made
// earlier still holds.
void BaseBannerLifecycle::TakeOverFrom(BaseBannerLifecycle& previous) {
  ServiceFade::RemoveReceiver(&previous);
  OrderedViewsManager::RemoveView(&previous);
  visibleNow = previous.visibleNow;
  shouldVisible = previous.shouldVisible;
  visibleByAPI = previous.visibleByAPI;
  positionByAPI = previous.positionByAPI;
}

void BaseBannerLifecycle::RestoreImpression() {
  if (screenIsFaded) return;
  const std::string scene = World::ActiveScene();
  if (!IsVisible(scene)) return HideInternal();
  ads_log::Note(fmt::format("Banner can be visible with position {}", GetPosition(scene)));
  // The position goes first, so that the banner appears in its place instead of jumping there.
  SetPositionNative(GetPosition(scene));
  ShowInternal();
}

void BaseBannerLifecycle::RefreshForCurrentScene() {
  DropOverrides();
  RestoreImpression();
}

void BaseBannerLifecycle::Show() {
  visibleByAPI = true;
  ads_log::Note("Force show banner until end of scene");
  // In the dark the wish is merely recorded. RestoreImpression applies it once the screen is
  // visible, so an override made during the fade counts for the new scene.
  if (!screenIsFaded) ShowInternal();
}

void BaseBannerLifecycle::Hide() {
  visibleByAPI = false;
  ads_log::Note("Force hide banner until end of scene");
  if (!screenIsFaded) HideInternal();
}

void BaseBannerLifecycle::SetPositionInternal(BannerPosition position) {
  positionByAPI = position;
  ads_log::Note(fmt::format("Force change banner position to {} until end of scene", position));
  if (!screenIsFaded) SetPositionNative(position);
}

bool BaseBannerLifecycle::IsVisible(const std::string& scene) const {
  // An override wins over both the zero scene and the scene's rules; these decide while
  // `visibleByAPI` is empty.
  if (visibleByAPI.value_or(scene != SceneLoaderBase::zero_scene && IsVisibleOnScene(scene))) return true;
  ads_log::Note(visibleByAPI ? "Banner not visible: lifecycle is overridden until end of scene."
                             : fmt::format("Banner not visible: Scene {} in lifecycle black list", scene));
  return false;
}

BannerPosition BaseBannerLifecycle::GetPosition(const std::string& scene) const {
  if (positionByAPI != BannerPosition::Undefined) return positionByAPI;
  // With no scene name there is no rule to look up, so the banner stays where it is.
  return scene.empty() ? AdsManager::GetAdPos() : GetPositionOnScene(scene);
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
  // Overrides end here and not when the screen is visible again, or those made during the fade
  // would be lost.
  DropOverrides();
  screenIsFaded = true;
  if (GetPositionOnScreenFade() == BannerPosition::Undefined) {
    ads_log::Note("Banner Hidden on screen began to get dark");
    // An undefined fade position means no banner in the dark. A derived class that names one keeps
    // the banner on, placed there directly without asking the ordered views.
    HideInternal();
  } else if (IsAllowedToShow()) {
    AdsManager::Provider()->SetBannerPosition(GetPositionOnScreenFade());
    AdsManager::SetBannerActiveInternal(true);
  }
}

void BaseBannerLifecycle::OnScreenBecameFullyVisible() {
  screenIsFaded = false;
  RestoreImpression();
}

void BaseBannerLifecycle::OnVisibilityChanged(bool visible) {
  // The ordered views' answer counts while the rules want a banner, and a repeated answer is
  // ignored so that shown and hidden are not announced twice.
  if (!shouldVisible || visible == visibleNow) return;
  if (!AdsManager::Provider()) return ads_log::Warn("Banner requested, but the ad view is not created yet");
  // Set before the switch, because listeners of the shown and hidden events read it through
  // GetBannerVisible.
  visibleNow = visible;
  ads_log::Note(visible ? "Request to show the banner view" : "Banner not visible: found view with higher order");
  AdsManager::SetBannerActiveInternal(visible);
}

void BaseBannerLifecycle::DropOverrides() {
  visibleByAPI.reset();
  positionByAPI = BannerPosition::Undefined;
}

void BaseBannerLifecycle::SetPositionNative(BannerPosition position) {
  if (AdsManager::Provider()) AdsManager::Provider()->SetBannerPosition(position);
  Attempt("On position changed", [&] { OnPositionChanged(position); });
}

void BaseBannerLifecycle::ShowInternal() {
  // Stays set even when showing is not allowed yet, for example without a provider.
  shouldVisible = true;
  if (IsAllowedToShow()) OrderedViewsManager::AddView(this, GetVisibleOrder());
}

void BaseBannerLifecycle::HideInternal() {
  // Both flags are cleared before the view is removed, so an OnVisibilityChanged arriving from the
  // removal would have no effect, and listeners of the hidden event already see the banner as
  // gone.
  visibleNow = shouldVisible = false;
  OrderedViewsManager::RemoveView(this);
  AdsManager::SetBannerActiveInternal(false);
}

// A lifecycle that is not the manager's current one may not show anything, so two sets of rules
// cannot compete for the banner. When this returns true there is a provider, and callers rely on
// that.
bool BaseBannerLifecycle::IsAllowedToShow() const {
  if (this != &AdsManager::bannerLifecycle()) return false;
  if (!Platform::IsMobile()) {
    ads_log::Note("Banner not visible: current runtime platform not supported!");
    return false;
  }
  if (!AdsManager::Provider()) ads_log::Note("Banner not visible: the ad view is not created yet");
  return bool(AdsManager::Provider());
}

}  // namespace QEL

namespace {

using enum Scenes;

// clang-format off
constexpr std::array not_allowed_scenes = {
    RateMeScene, DJGame, Tennis, Bowling, DanceClubLocation, DrawClubLocation, SportClubLocation, WaterClubLocation,
    MixColors, FreePainting, NumbersPainting, Hoops, NumbersPainting_SelectPicture, Soccer, DanceClub_ConnectPair,
    Gymnastics, MainMenu, Volleyball, FindTheDoll, MusicVideo, StackJump, DanceBattle, Snake, WaterSlide, Loading,
    IceCreamCreation, WaterGun, Drums, Scrapbooking, ToyPainting, WinterEventFindPair, ColoringCone,
    WinterEventSnowflakeCutting, DJWinterGame, MusicVideoWinter};
// clang-format on

constexpr std::pair<Scenes, BannerPosition> position_override_scenes[] = {{Map, BannerPosition::BottomRight},
                                                                          {Guitar, BannerPosition::BottomRight},
                                                                          {Trumpet, BannerPosition::TopCenter},
                                                                          {Piano, BannerPosition::TopCenter},
                                                                          {ColoringCone, BannerPosition::BottomCenter}};

}  // namespace

void SmallBannerLifecycle::StaticAwake() {
  AwakeStatic::Done();
  AdsManager::SetBannerLifecycle(MakeOwned<SmallBannerLifecycle>());
}

bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& scene) const {
  return std::ranges::count(not_allowed_scenes, Utils::ToEnum<Scenes>(scene)) == 0;
}

// Scenes without an entry fall back to the base class: Map gives BottomRight, while Hoops, which
// is not in the table, gives BottomCenter.
BannerPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& scene) const {
  for (const auto& [where, position] : position_override_scenes) {
    if (NameOf(where) == scene) return position;
  }
  return SmallBannerAdLifecycle::GetPositionOnScene(scene);
}
