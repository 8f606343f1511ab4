#include "engine/ui/label.h"
#include "framework/hidden_menu/hidden_menu_extension.h"
#include "framework/hidden_menu/hidden_window.h"
#include "framework/settings/qel_settings.h"
#include "services/ads/ads_manager.h"
#include "services/ads/local_ads.h"
#include "support/touch.h"
#include "toolkit/debug/debug_overlays.h"

namespace {

using testing::HasSubstr;

void TapOn(std::string_view path) { TapAt(World::FindNode(path)->Get<UiRect>()->WorldArea().Center()); }

TEST(HiddenMenu, ItOutlivesAFailingExtensionAndClosesItsPagesHoweverItEnds) {
  const HiddenMenuExtensionAttribute::Info fail = [](std::string&) { throw std::runtime_error("broken"); };
  HiddenMenuExtensionAttribute::Add({HiddenMenuExtension::BuildInfo, 0, "Radio::AddInfo", fail});
  ExpectError("Hidden menu attach BuildInfo extension failed. Target: Radio.AddInfo");
  LoadTestScene("[]");
  AdsManager::CreateManager(MakeOwned<LocalAds>());
  HiddenInformation::ShowWindow("Showcase");
  RunFrames(10);
  EXPECT_EQ(AdsManager::Provider()->interstitial_interval, 0);
  TapOn("Unlock progress");
  EXPECT_TRUE(QELSettings::isUnlockedProgress);
  LoadTestScene("[]");
  EXPECT_GT(AdsManager::Provider()->interstitial_interval, 0);
}

TEST(HiddenMenu, TheTestHelperCollectsErrorsAndWakesTheMemoryView) {
  constexpr const char* kScene = "[{node: Memory, MemoryProfilerView: {}}]";
  LoadTestScene(kScene);
  EXPECT_FALSE(World::Find<MemoryProfilerView>()->IsEnabled());
  HiddenInformation::HiddenWindow::ToggleTestHelper(true);
  LoadTestScene(kScene);
  ExpectError("It broke");
  Log::Error("It broke");
  RunSeconds(0.5);
  EXPECT_THAT(World::FindNode("Plate/Text")->Get<Label>()->Text(), HasSubstr("Total Used Memory: "));
  EXPECT_EQ(MemoryProfilerView::FormatBytes(1234567), "1MB 234KB 567B");

  TapOn("Errors/Copy");
  EXPECT_THAT(Recorded("clipboard"), testing::ElementsAre("-- It broke\n\n"));
  TapOn("Errors/Count");
  EXPECT_THAT(World::FindNode("Log/Text")->Get<Label>()->Text(), HasSubstr("It broke"));
  TapAt({640, 360});
  EXPECT_FALSE(World::FindNode("Log"));
}

TEST(FpsCounter, ItShowsNothingButZeroBeforeItsFirstInterval) {
  LoadTestScene("[{node: Fps, FpsCounter: {}}]");
  RunFrames(3);
  EXPECT_EQ(World::Find<Label>()->Text(), "0 FPS");
  RunFrames(50, 1.0 / 32);
  EXPECT_THAT(World::Find<Label>()->Text(), testing::MatchesRegex("3[0-9] FPS"));
}

}  // namespace
