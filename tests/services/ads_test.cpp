#include "engine/platform/platform.h"
#include "framework/agents/next_frame_call.h"
#include "framework/core/ads_interop.h"
#include "framework/scenes/scene_loader.h"
#include "services/ads/ads_manager.h"
#include "services/ads/local_ads.h"
#include "support/support.h"

namespace {

using testing::ElementsAre;

// Promises every ad and shows none.
class BrokenAds : public LocalAds {
 public:
  bool IsReady(AdFormat) const override { return true; }
  void Show(AdFormat format) override {
    NextFrameCall::Add({this, [this, format] { failed.Raise(format, "no fill"); }});
  }
};

class Ads : public testing::Test, public Object {
 protected:
  Ads() {
    for (const char* name : {"Home", "Park"}) Catalog::Add({"scene", name, Data(Data::List{})});
    QELSettings::settings().interstitial_ad_startup_delay = false;
    World::LoadNow("Home");
  }

  void AskForReward() {
    AdsManager::ShowRewardedAd({this, [this] { answers.push_back("reward"); }},
                               {this, [this] { answers.push_back("nothing"); }});
  }

  std::vector<std::string> answers;
};

TEST_F(Ads, ACardRewardsOnlyWhenItHasRunOut) {
  Platform::SetAds(AdSupply::Rewarded);
  AdsManager::CreateManager(MakeOwned<LocalAds>());
  EXPECT_FALSE(AdsManager::IsAdReady(AdFormat::Interstitial));

  AskForReward();
  RunSeconds(2);
  World::Find<AdCard>()->Close();
  EXPECT_THAT(answers, ElementsAre("nothing"));
  EXPECT_EQ(Clock::Scale(), 1);

  AskForReward();
  RunSeconds(4);
  EXPECT_THAT(answers, ElementsAre("nothing"));
  RunSeconds(6);
  EXPECT_THAT(answers, ElementsAre("nothing", "reward"));
  EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
  EXPECT_EQ(Clock::Scale(), 1);
}

TEST_F(Ads, WithNoSupplyTheRefusalComesAfterTheCall) {
  Platform::SetAds(AdSupply::None);
  AdsManager::CreateManager(MakeOwned<LocalAds>());
  AskForReward();
  EXPECT_THAT(answers, ElementsAre());
  RunFrames(2);
  EXPECT_THAT(answers, ElementsAre("nothing"));
}

TEST_F(Ads, ATransitionWaitsForTheInterstitial) {
  Platform::SetAds(AdSupply::All);
  AdsManager::CreateManager(MakeOwned<LocalAds>());
  SceneLoader::SwitchToScene("Park");
  RunSeconds(4);
  ASSERT_TRUE(World::Find<AdCard>());
  EXPECT_TRUE(SceneLoader::IsLoadingLevel());
  World::Find<AdCard>()->Close();
  RunSeconds(3);
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
  EXPECT_EQ(SceneLoader::GetCurrentSceneName(), "Park");
  EXPECT_FALSE(AdsManager::IsAdReady(AdFormat::Interstitial));
}

TEST_F(Ads, AFailedInterstitialHoldsUpNoTransition) {
  AdsManager::CreateManager(MakeOwned<BrokenAds>());
  SceneLoader::SwitchToScene("Park");
  RunSeconds(5);
  EXPECT_THAT(Recorded("log"), testing::Contains(testing::HasSubstr("no fill")));
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
  EXPECT_EQ(SceneLoader::GetCurrentSceneName(), "Park");
}

}  // namespace
