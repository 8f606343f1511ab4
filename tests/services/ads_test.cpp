/*
 * Plays ads through the manager, with LocalAds or a failing variant of it as the supplier, and
 * checks who hears about the outcome. The fixture's constructor sets the supply and an empty
 * scene, and a test may narrow the supply before it creates the manager. Answers pile up in
 * `heard` in the order in which they arrive.
 */
#include "framework/core/ads_interop.h"
#include "framework/scenes/scene_loader.h"
#include "framework/views/warning_panel.h"
#include "services/ads/ads_manager.h"
#include "services/ads/banner_lifecycle.h"
#include "services/ads/local_ads.h"
#include "support/support.h"

namespace {

using testing::ElementsAre;

// An Object itself, so that it can be named as the owner of the callbacks and listeners it hands
// out.
class Ads : public testing::Test, public Object {
 protected:
  Ads() {
    Platform::SetAds(AdSupply::All);
    QELSettings::settings().interstitial_ad_startup_delay = false;
    LoadTestScene("[]");
  }

  bool AskForReward() {
    return AdsManager::TryShowRewardedVideoAd({this, [this] { heard.push_back("success"); }},
                                              {this, [this] { heard.push_back("fail"); }});
  }

  std::vector<std::string> heard;
};

// Both rounds run one second first: 2 is 1 + 1 seconds and closes the card too early, 6 is 1 + 5
// and lets it run out. It runs out although the game's clock stands at 0.
TEST_F(Ads, ACardRewardsOnlyIfItRanOutAndHoldsTheGameMeanwhile) {
  AdsManager::CreateManager(MakeOwned<LocalAds>());
  for (const float watched : {2, 6}) {
    ASSERT_TRUE(AskForReward());
    RunSeconds(1);
    EXPECT_EQ(Clock::Scale(), 0);
    RunSeconds(watched - 1);
    World::Find<AdCard>()->Close();
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
  }
  EXPECT_THAT(heard, ElementsAre("fail", "success"));
  EXPECT_FALSE(AdsManager::IsAdReady(AdFormat::Interstitial));
}

// The refusal comes back at once as false, but the callback follows later, so the caller hears
// nothing while still inside its own request.
TEST_F(Ads, ARefusedRequestFailsInTheNextFrame) {
  Platform::SetAds(AdSupply::None);
  AdsManager::CreateManager(MakeOwned<LocalAds>());
  EXPECT_FALSE(AskForReward());
  EXPECT_TRUE(heard.empty());
  RunFrames(2);
  EXPECT_THAT(heard, ElementsAre("fail"));
}

TEST_F(Ads, AnInterstitialThatFailsLetsTheSceneChangeGoOn) {
  struct FailingAds : LocalAds {
    void Show(AdFormat format) override { RoutineScheduler::Start(this, Fail(format)); }
    // Reports a failure after a second and raises nothing else, so the `closed` that the test
    // hears has to come from the manager.
    Routine Fail(AdFormat format) {
      co_await RealSeconds(1);
      failed.Raise(format, "broken");
    }
  };
  AdsManager::CreateManager(MakeOwned<FailingAds>());
  AdsManager::OnInterstitialClosed.Add(this, [this] { heard.push_back("closed"); });
  SceneLoader::SwitchToScene("Showcase");
  RunSeconds(4);
  EXPECT_THAT(heard, ElementsAre("closed"));
  EXPECT_EQ(World::ActiveScene(), "Showcase");
}

TEST_F(Ads, TheBannerFollowsTheSceneItsOverridesAndDialogs) {
  SmallBannerLifecycle::StaticAwake();
  World::LoadNow("Bowling", Data::List());
  AdsManager::CreateManager(MakeOwned<LocalAds>());
  EXPECT_FALSE(AdsManager::GetBannerVisible());
  AdsManager::ShowSmallBanner(BannerPosition::TopCenter);
  RunFrames(2);
  EXPECT_TRUE(AdsManager::GetBannerVisible());
  EXPECT_GT(AdsManager::GetBannerSizeInPX().x, 0);

  const Ref<WarningPanel> dialog = WarningPanel::Show("Hello");
  RunFrames(2);
  EXPECT_FALSE(AdsManager::GetBannerVisible());
  dialog->HideMessage();
  RunSeconds(1);
  EXPECT_TRUE(AdsManager::GetBannerVisible());

  // Neither override outlives the Bowling scene: after the change the banner is visible despite
  // this call, and at the bottom despite the earlier TopCenter.
  AdsManager::HideSmallBanner();
  AdsManager::ResetLastInterstitialTime();
  SceneLoader::SwitchToScene("Showcase");
  RunSeconds(3);
  EXPECT_TRUE(AdsManager::GetBannerVisible());
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomCenter);
}

TEST_F(Ads, ABannerIsNotAnnouncedOnADeviceWithoutBannerAds) {
  Platform::SetAds(AdSupply::Rewarded);
  SmallBannerLifecycle::StaticAwake();
  World::LoadNow("Map", Data::List());
  AdsManager::OnBannerShown.Add(this, [this] { heard.push_back("shown"); });
  AdsManager::OnBannerHidden.Add(this, [this] { heard.push_back("hidden"); });
  AdsManager::CreateManager(MakeOwned<LocalAds>());
  RunFrames(2);
  AdsManager::HideSmallBanner();
  AdsManager::ShowSmallBanner();
  RunFrames(2);
  EXPECT_THAT(heard, testing::Contains("hidden"));
  EXPECT_THAT(heard, testing::Not(testing::Contains("shown")));
  EXPECT_EQ(AdsManager::GetBannerSizeInPX(), Vec2());
}

}  // namespace
