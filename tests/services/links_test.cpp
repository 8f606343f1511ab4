/*
 * Loads small scenes with link components, taps them and reads which addresses the test platform
 * recorded. Addresses depend on the kind of platform, which the tapping tests set before they load
 * a scene. The last test needs no taps: it switches a view on and off and watches a flag that the
 * link's events drive.
 */
#include "services/store/links.h"

#include "engine/platform/platform.h"
#include "framework/settings/const_settings.h"
#include "framework/settings/qel_settings.h"
#include "framework/views/ordered_views_manager.h"
#include "support/touch.h"

namespace {

using testing::ElementsAre;

// The path must lead to an active node, as the result of the search is used unchecked.
void TapOn(std::string_view path) { TapAt(World::FindNode(path)->Get<UiRect>()->WorldArea().Center()); }

// Centres lie 200 apart and sides are 100, so a tap in the middle of one cannot touch its
// neighbour.
constexpr const char* kLinks = R"([{node: Ui, Canvas: {}, children: [
    {node: Policy, UiRect: {at: [-300, 0], size: 100}, Image: {}, Button: {}, OpenPolicyURL: {}},
    {node: Terms, UiRect: {at: [-100, 0], size: 100}, Image: {}, Button: {}, OpenPolicyURL: {openTermsOfUse: true}},
    {node: Site, UiRect: {at: [100, 0], size: 100}, Image: {}, Button: {},
     OpenURL: {URL: "https://example.org/a b", overrideForIOS: "https://example.org/ios"}},
    {node: Update, UiRect: {at: [300, 0], size: 100}, UpdateAppButton: {}}]}])";

TEST(Links, EachOpensItsPlatformsAddressAndAPolicyWithoutOneIsHidden) {
  QELSettingsData& settings = QELSettings::settings();
  // Android gets just a policy and iOS just terms, so each pass hides one of the two nodes and
  // leaves two links to tap: four addresses in all.
  settings.android_policy_url = "https://example.org/policy";
  settings.ios_terms_url = "https://example.org/ios-terms";
  for (const PlatformKind kind : {PlatformKind::Android, PlatformKind::Ios}) {
    Platform::SetKind(kind);
    LoadTestScene(kLinks);
    RunFrames(2);
    EXPECT_FALSE(World::FindNode("Ui/Update"));
    EXPECT_NE(bool(World::FindNode("Ui/Policy")), kind == PlatformKind::Ios);
    EXPECT_NE(bool(World::FindNode("Ui/Terms")), kind == PlatformKind::Android);
    for (const char* link : {"Ui/Policy", "Ui/Terms", "Ui/Site"}) {
      if (World::FindNode(link)) TapOn(link);
    }
  }
  // A blank is not a way out of the address: the opener gets it as it is, and never through a shell.
  EXPECT_THAT(Recorded("link"), ElementsAre("https://example.org/policy", "https://example.org/a b",
                                            "https://example.org/ios-terms", "https://example.org/ios"));
}

TEST(Links, AStoreIdIsEncodedAndAnUnsafeAddressIsNotOpened) {
  Platform::SetKind(PlatformKind::Android);
  // `&`, `=` and the blank become %26, %3D and %20, so the id cannot add a parameter of its own.
  EXPECT_EQ(ConstSettings::GetMarketURL("org.a&b=c d"), "market://details?id=org.a%26b%3Dc%20d");
  LoadTestScene(R"([{node: Ui, Canvas: {}, children: [
      {node: Site, UiRect: {size: 100}, Image: {}, Button: {}, OpenURL: {URL: "file:///etc/passwd"}}]}])");
  TapOn("Ui/Site");
  EXPECT_THAT(Recorded("link"), testing::IsEmpty());
  EXPECT_THAT(Recorded("log"), testing::Contains(testing::HasSubstr("is not a web, mail or store address")));
}

TEST(Links, AStaticLinkHidesUnderAnyViewAndComesBackAfterIt) {
  LoadTestScene(R"([{node: Link, ExternalLinkComponent: {is_static: true,
      OnExternalLinkHide: $Flag.Deactivate, OnExternalLinkShow: $Flag.Activate}},
      {node: Flag}, {node: Dialog, active: false, OrderedSceneObject: {}}])");
  // The dialog starts inactive, so a plain search would miss it.
  const Ref<Node> flag = World::FindNode("Flag"), dialog = World::FindNode("Dialog", Inactive::Include);
  EXPECT_TRUE(flag->IsActive());
  dialog->Activate();
  EXPECT_FALSE(flag->IsActive());
  dialog->Deactivate();
  EXPECT_TRUE(flag->IsActive());
}

}  // namespace
