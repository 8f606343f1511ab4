// The game's single door to ads. It makes its provider a few seconds after start-up; until then nothing is ready.
// Whoever asks for a full-screen ad always hears of its end, in the next frame when there was none to show.
//
//   AdsManager::ShowRewardedAd({this, &Shop::Give}, {this, &Shop::Refuse});
#pragma once

#include "framework/core/safe_event.h"
#include "services/ads/ads_provider.h"

namespace QEL {

class BaseBannerLifecycle;

class AdsManager {
 public:
  static inline SafeEvent<> OnBannerShown, OnBannerHidden, OnInterstitialShown, OnInterstitialClosed, OnRewardedShown,
      OnRewardedComplete, OnRewardedClosed;
  // Calls back once there is a provider.
  static void OnManagerInitialized(const Callback<>& listener);

  static bool IsAdReady(AdFormat format) { return current && current->IsReady(format); }
  static void ShowInterstitial();
  static bool ShowRewardedVideoAd();
  // Exactly one of the two is called.
  static void ShowRewardedAd(const Callback<>& success, const Callback<>& fail = {}) {
    TryShowRewardedVideoAd(success, fail);
  }
  static bool TryShowRewardedVideoAd(const Callback<>& successful, const Callback<>& fail = {});
  static bool IsDisplayedRewardedVideo();  // or any other full-screen ad
  static void ResetLastInterstitialTime();
  static std::string GetInfoLastActiveAd(AdFormat format);

  // --- The banner. What is set here lasts until the next scene change begins.
  static bool GetBannerVisible();
  static BannerPosition GetAdPos() { return current ? current->GetBannerPosition() : BannerPosition::BottomCenter; }
  static Vec2 GetBannerSizeInPX() { return current ? current->BannerSizeInPixels() : Vec2(); }
  static void HideSmallBanner();
  static void ShowSmallBanner();
  static void ShowSmallBanner(BannerPosition position);
  static void SetBannerPosition(BannerPosition position);
  static void RefreshSmallBannerForCurrentScene();

  // --- For start-up, the banner's rules and the scene offer.
  static void AwakeManager();
  static void CreateManager(Owned<AdsProvider> provider);
  static Ref<AdsProvider> Provider() { return current.get(); }
  static BaseBannerLifecycle& bannerLifecycle();
  static void SetBannerLifecycle(Owned<BaseBannerLifecycle> lifecycle);
  // Also true while another ad is showing, whose end then counts.
  static bool ShowInternal(AdFormat format);
  static void SetBannerActiveInternal(bool active);

 private:
  static void CallbackInterstitialClosed();
  static void CallbackInterstitialFail(const std::string& error);
  static void CallbackRewardCompleted();
  static void CallbackRewardFail(const std::string& error);
  static void CallbackRewardClosed();
  static void CallMuteSoundsChanged(bool mute);
  static void EndRewardedUnearned();

  static inline Owned<AdsProvider> current;
  static inline SafeEvent<> initialisationListeners, rewardedSuccessfulOnceEvent, rewardedFailOnceEvent;
};

}  // namespace QEL
