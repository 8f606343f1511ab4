/*
 * Tests the hidden menu: its window and code gate, the test helper with its error list and
 * readouts, and the frame rate counter. The tests drive it from outside, by tapping nodes found by
 * their path and reading labels, recorded logs and the clipboard. A few frames must run after a
 * window is opened or tapped before its effect can be checked. The formatting and size functions
 * are also called directly with tables of values.
 */
#include "engine/render/screen.h"
#include "engine/render/text/markup.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "framework/hidden_menu/hidden_menu_extension.h"
#include "framework/hidden_menu/hidden_window.h"
#include "framework/hidden_menu/test_helper.h"
#include "framework/settings/qel_settings.h"
#include "services/ads/ads_manager.h"
#include "services/ads/local_ads.h"
#include "services/service_settings.h"
#include "support/touch.h"
#include "toolkit/debug/debug_overlays.h"

namespace {

using testing::HasSubstr;

// Taps the middle of the node's area on the screen, so the tap goes through the normal touch
// handling. The node must exist and have a UiRect.
void TapOn(std::string_view path) { TapAt(World::FindNode(path)->Get<UiRect>()->WorldArea().Center()); }

TEST(HiddenMenu, ItOutlivesAFailingExtensionAndClosesItsPagesHoweverItEnds) {
  const HiddenMenuExtensionAttribute::Info fail = [](std::string&) { throw std::runtime_error("broken"); };
  // The failing extension is registered before the window opens, since it is run while the window
  // is put together. The error names its target with a dot in place of the "::".
  HiddenMenuExtensionAttribute::Add({HiddenMenuExtension::BuildInfo, 0, "Radio::AddInfo", fail});
  ExpectError("Hidden menu attach BuildInfo extension failed. Target: Radio.AddInfo");
  LoadTestScene("[]");
  AdsManager::CreateManager(MakeOwned<LocalAds>());
  HiddenInformation::ShowWindow("Showcase");
  RunFrames(10);
  // Interstitials have no interval while the window is open.
  EXPECT_EQ(AdsManager::Provider()->interstitial_interval, 0);
  TapOn("Unlock progress");
  EXPECT_TRUE(QELSettings::isUnlockedProgress);
  // The window is not closed by hand here: the change of scene takes it away, and the interval
  // must come back all the same.
  LoadTestScene("[]");
  EXPECT_GT(AdsManager::Provider()->interstitial_interval, 0);
}

TEST(HiddenMenu, TheGateWantsTheCodeOfTheSettingsAndNothingLogsIt) {
  ServiceSettings::Get().hidden_menu_code = "2468";
  LoadTestScene("[]");
  HiddenInformation::ShowAccessWindow();
  RunFrames(2);
  // The wrong code comes first, so the gate must stay open after it for the second code to be
  // typed in.
  for (const char* code : {"8352", "2468"}) {
    World::Find<TextField>()->SetText(code);
    TapOn("Enter");
    RunFrames(2);
    // The comparison needs a string_view, because == on two plain char pointers would compare
    // addresses and not text.
    EXPECT_EQ(bool(World::Find<HiddenInformation::HiddenWindow>()), std::string_view(code) == "2468") << code;
  }
  EXPECT_THAT(Recorded("log"), testing::Not(testing::Contains(HasSubstr("2468"))));
}

TEST(HiddenMenu, TheTestHelperCollectsErrorsAndWakesTheMemoryView) {
  constexpr const char* kScene = "[{node: Memory, MemoryProfilerView: {}}]";
  LoadTestScene(kScene);
  EXPECT_FALSE(World::Find<MemoryProfilerView>()->IsEnabled());
  HiddenInformation::HiddenWindow::ToggleTestHelper(true);
  // The view was asleep in the first scene. With the helper switched on, the same scene is loaded
  // again and its view must now be awake.
  LoadTestScene(kScene);
  ExpectError("It broke");
  // The text has an empty line and four lines of origin. The copy skips the empty one and stops
  // after three, so "at Tide" is left out.
  Log::Error("It broke\nin Club/Pool\n\nat Splash\nat Wave\nat Tide");
  RunSeconds(0.5);
  std::string readouts;  // the helper brings overlays of its own
  for (const Ref<Label>& label : World::FindAll<Label>()) readouts += label->Text();
  EXPECT_THAT(readouts, HasSubstr("Total Used Memory: "));
  // Each group but the first keeps its three digits, so the units line up from one refresh to the next.
  for (const auto& [bytes, shown] : {std::pair<int64_t, const char*>{1234567, "1MB 234KB 567B"},
                                     {999, "999B"},
                                     {1000, "1KB 000B"},
                                     {3022512, "3MB 022KB 512B"}})
    EXPECT_EQ(MemoryProfilerView::FormatBytes(bytes), shown);

  TapOn("Errors/Copy");
  // Up to three lines of where it happened.
  EXPECT_THAT(Recorded("clipboard"),
              testing::ElementsAre("-- It broke\n > in Club/Pool\n > at Splash\n > at Wave\n\n"));
  TapOn("Errors/Count");
  EXPECT_THAT(World::FindNode("Log/Text")->Get<Label>()->Text(), HasSubstr("It broke"));
  TapAt({640, 360});
  EXPECT_FALSE(World::FindNode("Log"));
}

TEST(HiddenMenu, TheTestHelperShowsASlowFrameRateRedAndAnUnevenOneOrange) {
  using Helper = HiddenInformation::TestHelper;
  const Color red = Color::Hex(0xff0000), orange = Color::Parse("orange").value();
  for (const auto& [fps, shown, colour] : {std::tuple(12, "<color=red>12</color>", std::optional(red)),
                                           {30, "<color=orange>30</color>", std::optional(orange)},
                                           {60, "60", std::optional<Color>()}}) {
    EXPECT_EQ(Helper::Coloured(fps), shown);
    // Reading the markup back shows that the colour names are ones the text system knows; an
    // unknown tag would be left among the characters. At 60 there is no tag, and so no colour.
    const StyledText text = StyledText::FromMarkup(Helper::Coloured(fps));
    EXPECT_EQ(text.characters, DecodeUtf8(std::to_string(fps))) << shown;  // the tags are understood
    EXPECT_EQ(text.styles.front().color, colour) << shown;
  }
}

TEST(HiddenMenu, TheTestHelpersButtonGrowsWithTheScreenButStaysFingerSized) {
  using Helper = HiddenInformation::TestHelper;
  // The width is 0.065 of the longer side and the height 0.06 of the shorter one: 1280 x 720 gives
  // 83.2 x 43.2, and so does 720 x 1280. At 640 x 360 the height would be 21.6 and is raised to
  // 40.
  for (const auto& [screen, pixels] : {std::pair{IVec2(1280, 720), Vec2(83.2f, 43.2f)},
                                       {{1024, 768}, {66.56f, 46.08f}},
                                       {{1600, 720}, {104, 43.2f}},
                                       {{720, 1280}, {83.2f, 43.2f}},
                                       {{640, 360}, {41.6f, 40}}}) {
    EXPECT_NEAR(glm::distance(Helper::MainButtonSizeFor(Vec2(screen)), pixels), 0, 0.01) << screen.x << "x" << screen.y;
    // For the smallest screen only the calculation is checked, not the layout.
    if (screen.x == 640) continue;
    Screen::Resize(screen);
    LoadTestScene("[]");
    HiddenInformation::HiddenWindow::ToggleTestHelper(true);
    RunFrames(2);
    const Rect button = World::FindNode("Tools/Main")->Get<UiRect>()->WorldArea();
    EXPECT_NEAR(glm::distance(button.Size(), pixels), 0, 0.5) << screen.x << "x" << screen.y;
    // The slider begins a tenth of a button to its right and is three buttons long.
    const Rect slider = World::FindNode("Tools/Details/Scale")->Get<UiRect>()->WorldArea();
    // On a 1280 x 720 screen that is a gap of 8.32 pixels and a slider of 249.6.
    EXPECT_NEAR(slider.min.x - button.max.x, 0.1f * pixels.x, 0.5) << screen.x;
    EXPECT_NEAR(slider.Size().x, 3 * pixels.x, 0.5) << screen.x;
    // The helper is switched off, and a frame is run, so that the next screen size starts without
    // the old button.
    HiddenInformation::HiddenWindow::ToggleTestHelper(false);
    RunFrames(1);
  }
}

TEST(FpsCounter, ItShowsNothingButZeroBeforeItsFirstInterval) {
  LoadTestScene("[{node: Fps, FpsCounter: {}}]");
  RunFrames(3);
  EXPECT_EQ(World::Find<Label>()->Text(), "0 FPS");
  // Fifty frames of 1/32 second make about 1.56 seconds at 32 frames a second. The pattern takes
  // 30 to 39, as the three frames before may count too.
  RunFrames(50, 1.0 / 32);
  EXPECT_THAT(World::Find<Label>()->Text(), testing::MatchesRegex("3[0-9] FPS"));
}

}  // namespace
