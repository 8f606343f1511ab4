/*
 * Holds the provider, passes requests for ads to it and its callbacks on to the game's listeners.
 * AwakeManager schedules CreateManager, which installs the provider, subscribes to its events and
 * then applies the banner's rules. A full-screen request goes through ShowInternal, which raises
 * the shared visible flag; the provider's `closed` or `failed` lowers it again and tells the
 * listeners. Banner requests go to the lifecycle object, which comes back through
 * SetBannerActiveInternal to switch the provider's banner.
 */
#include "services/ads/ads_manager.h"

#include "engine/platform/settings.h"
#include "framework/agents/delayed_call_handler.h"
#include "framework/agents/next_frame_call.h"
#include "framework/core/ads_interop.h"
#include "framework/settings/qel_settings.h"
#include "services/ads/ads_log.h"
#include "services/ads/banner_lifecycle.h"
#include "services/ads/local_ads.h"
#include "services/service_settings.h"

namespace QEL {
namespace {

constexpr float kCreationDelay = 5;

Owned<BaseBannerLifecycle> g_lifecycle;

std::string LastNetworkKey(AdFormat format) { return "LastActiveNetwork" + NameOf(format); }

// Keeps one text per format for GetInfoLastActiveAd: network `net` with creative `abc` is stored
// as `net(abc)`, and without a creative as `net`.
void SaveImpression(const AdImpression& ad) {
  if (ad.format == AdFormat::Banner) ads_log::Note("Callback Banner Ad Shown");
  Settings::SetText(LastNetworkKey(ad.format),
                    ad.creative.empty() ? ad.network : fmt::format("{}({})", ad.network, ad.creative));
}

}  // namespace

void AdsManager::AwakeManager() {
  AwakeStatic::Done();
  QELDebugExtensions::SetEnabled(QELDebug::ADS, ServiceSettings::Get().ads_debug);
  DelayedCallHandler::DelayedCallScaled({Owner::RunLong(), [] { CreateManager(MakeOwned<LocalAds>()); }},
                                        kCreationDelay, /*undestroyable=*/true);
}

void AdsManager::CreateManager(Owned<AdsProvider> provider) {
  const Owner run = Owner::RunLong();
  current = std::move(provider);
  current->interstitial_interval = ServiceSettings::Get().interstitial_interval;
  // Counts the interval from now, so the first interstitial has to wait too. Without this the
  // provider's start mark lies so far in the past that the interval is already over.
  if (QELSettings::settings().interstitial_ad_startup_delay) current->RestartInterval();
  initialisationListeners.InvokeAndClear();
  // Subscribed after `current` is set, because CallMuteSoundsChanged uses it without a check.
  AdsInterop::OnMuteSoundsChanged.Add(run, CallMuteSoundsChanged);

  current->impression.Add(run, SaveImpression);
  current->reward_earned.Add(run, CallbackRewardCompleted);
  current->closed.Add(run, [](AdFormat format) {
    format == AdFormat::Rewarded ? CallbackRewardClosed() : CallbackInterstitialClosed();
  });
  current->failed.Add(run, [](AdFormat format, const std::string& error) {
    if (format == AdFormat::Banner) return ads_log::Note("Callback Banner Ad Failed to Show with error: " + error);
    format == AdFormat::Rewarded ? CallbackRewardFail(error) : CallbackInterstitialFail(error);
  });

  if (ServiceSettings::Get().audience == AdAudience::Children) AdsInterop::SetChildrenAudience(true);
  // A banner wanted before there was a provider was noted but not put among the ordered views.
  // Applying the scene's rules again makes up for that.
  bannerLifecycle().RestoreImpression();
}

void AdsManager::OnManagerInitialized(const Callback<>& listener) {
  if (current) {
    // With a provider in place the listener runs inside this call, so the caller must have
    // everything it uses ready beforehand.
    listener();
  } else {
    initialisationListeners.Add(listener);
  }
}

bool AdsManager::ShowInternal(AdFormat format) {
  if (format == AdFormat::Banner) return false;
  if (AdsInterop::isFullscreenAdVisible()) {
    ads_log::Complain(fmt::format("Show {} failed: Fullscreen Ad already visible", format));
    // True tells the caller not to announce an end itself: the ad on the screen will bring one.
    return true;
  }
  if (!current) {
    ads_log::Complain(fmt::format("Show {} failed: Ads Manager bridge not created", format));
    return false;
  }
  if (!current->IsReady(format)) {
    ads_log::Note(fmt::format("Show {} failed. Ad not ready.", format));
    return false;
  }
  // The flag and the shown event come before the provider's Show, so whatever the provider reports
  // afterwards finds the ad already marked as visible.
  AdsInterop::SetFullscreenAdVisible(true);
  (format == AdFormat::Rewarded ? OnRewardedShown : OnInterstitialShown).Invoke();
  ads_log::Note(fmt::format("Call Show {}", format));
  current->Show(format);
  return true;
}

void AdsManager::ShowInterstitial() {
  // The end is put off to the next frame, so that a caller never hears of it before its own call
  // has returned.
  if (!ShowInternal(AdFormat::Interstitial)) NextFrameCall::Add({Owner::RunLong(), CallbackInterstitialClosed});
}

bool AdsManager::ShowRewardedVideoAd() {
  if (ShowInternal(AdFormat::Rewarded)) return true;
  NextFrameCall::Add({Owner::RunLong(), CallbackRewardClosed});
  return false;
}

bool AdsManager::TryShowRewardedVideoAd(const Callback<>& successful, const Callback<>& fail) {
  const bool already_shown = AdsInterop::isFullscreenAdVisible();
  if (already_shown) ads_log::Warn("Rewarded video ad already displayed, subscribed to current shown.");
  // When an ad is already visible nothing new is started, and the callbacks below wait for the one
  // that is running.
  const bool shown = already_shown || ShowRewardedVideoAd();
  if (shown) rewardedSuccessfulOnceEvent.Add(successful);
  // Added even when nothing was shown: ShowRewardedVideoAd has then queued a closing for the next
  // frame, and that closing calls `fail`. The success callback is left out in that case, as there
  // is no reward to come.
  rewardedFailOnceEvent.Add(fail);
  return shown;
}

bool AdsManager::IsDisplayedRewardedVideo() { return AdsInterop::isFullscreenAdVisible(); }

void AdsManager::ResetLastInterstitialTime() {
  if (current) current->RestartInterval();
}

std::string AdsManager::GetInfoLastActiveAd(AdFormat format) { return Settings::GetText(LastNetworkKey(format)); }

void AdsManager::CallbackInterstitialClosed() {
  ads_log::Note("Callback Interstitial Ad Closed");
  OnInterstitialClosed.Invoke();
  AdsInterop::SetFullscreenAdVisible(false);
}

void AdsManager::CallbackInterstitialFail(const std::string& error) {
  ads_log::Warn("Interstitial Ad Failed to Show: " + error);
  AdsInterop::SetFullscreenAdVisible(false);
  OnInterstitialClosed.Invoke();
}

void AdsManager::CallbackRewardCompleted() {
  ads_log::Note("Callback Rewarded Ad Completed");
  rewardedSuccessfulOnceEvent.InvokeAndClear();
  // Dropping the fail callbacks here is what keeps success and failure exclusive: the closing that
  // follows finds none of them left to call.
  rewardedFailOnceEvent.Clear();
  OnRewardedComplete.Invoke();
}

void AdsManager::CallbackRewardFail(const std::string& error) {
  ads_log::Warn("Rewarded Ad Failed to Show: " + error);
  AdsInterop::SetFullscreenAdVisible(false);
  EndRewardedUnearned();
}

void AdsManager::CallbackRewardClosed() {
  ads_log::Note("Callback Rewarded Ad Closed");
  // A rewarded ad also pushes back the next interstitial, which has to wait a whole interval from
  // here.
  ResetLastInterstitialTime();
  EndRewardedUnearned();
  AdsInterop::SetFullscreenAdVisible(false);
}

// Ends a rewarded ad for both closing and failure. After an earned reward both one-time lists are
// already empty, so just OnRewardedClosed is heard; otherwise the fail callbacks run and the
// success ones are dropped.
void AdsManager::EndRewardedUnearned() {
  rewardedFailOnceEvent.InvokeAndClear();
  rewardedSuccessfulOnceEvent.Clear();
  OnRewardedClosed.Invoke();
}

void AdsManager::CallMuteSoundsChanged(bool mute) {
  ads_log::Note(fmt::format("Call Mute Sounds Changed to {}", mute ? "True" : "False"));
  current->muted = mute;
}

BaseBannerLifecycle& AdsManager::bannerLifecycle() {
  // Made on first use, so the banner can be called before any rules were set; SetBannerLifecycle
  // replaces this default.
  if (!g_lifecycle) g_lifecycle = MakeOwned<SmallBannerAdLifecycle>();
  return *g_lifecycle;
}

void AdsManager::SetBannerLifecycle(Owned<BaseBannerLifecycle> lifecycle) {
  // Must come before the assignment, which destroys the previous lifecycle while its state is
  // still needed.
  lifecycle->TakeOverFrom(bannerLifecycle());
  g_lifecycle = std::move(lifecycle);
}

bool AdsManager::GetBannerVisible() { return bannerLifecycle().IsVisible(); }
void AdsManager::HideSmallBanner() { bannerLifecycle().Hide(); }
void AdsManager::ShowSmallBanner() { bannerLifecycle().Show(); }
void AdsManager::SetBannerPosition(BannerPosition position) { bannerLifecycle().SetPositionInternal(position); }
void AdsManager::RefreshSmallBannerForCurrentScene() { bannerLifecycle().RefreshForCurrentScene(); }

void AdsManager::ShowSmallBanner(BannerPosition position) {
  SetBannerPosition(position);
  ShowSmallBanner();
}

// The banner comes first, so that listeners find it with its size. A device with no banner ads has no banner to
// switch on, so it is not announced as shown.
void AdsManager::SetBannerActiveInternal(bool active) {
  const bool shown = active && current && current->IsReady(AdFormat::Banner);
  if (current) current->SetBannerActive(shown);
  (shown ? OnBannerShown : OnBannerHidden).Invoke();
}

}  // namespace QEL
