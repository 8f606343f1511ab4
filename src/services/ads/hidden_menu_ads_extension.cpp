/*
 * Adds the ads' section to the hidden menu: build information, a debug switch, and test controls
 * with live status for each format. OnCreateMenu makes an instance that builds the rows, listens
 * to the manager's events and, once there is a provider, takes its interstitial interval down to
 * zero. OnClosedMenu gives the interval back, hands the banner back to the scene's rules and
 * destroys the instance. Status labels are rewritten by ShowStatus whenever an event arrives.
 */
#include "services/ads/hidden_menu_ads_extension.h"

#include "engine/platform/application.h"
#include "engine/platform/diagnostics.h"
#include "framework/agents/delayed_call_handler.h"
#include "framework/core/qel_debug.h"
#include "framework/hidden_menu/hidden_menu_extension.h"
#include "framework/ui/canvas_constructor.h"
#include "services/ads/ads_log.h"
#include "services/ads/ads_manager.h"
#include "services/service_settings.h"

namespace QEL {
namespace {

using Ui = CanvasConstructor;
using enum AdFormat;

constexpr float kTextHeight = 32, kRowHeight = 75, kGap = 10;
constexpr float kBannerRoom = 0.17f;  // of the screen's height
constexpr int kColumns = 3;           // of banner positions: centre, left, right

// The enum lists three top positions as 0 to 2 and then three bottom ones as 3 to 5, so comparing
// with the number of columns tells the two rows apart.
bool IsBannerAtBottom() { return int(AdsManager::GetAdPos()) >= kColumns; }

Ref<Label> Light(Ref<Label> label) {
  label->color = kWhite;
  label->size = 26;
  return label;
}

void ShowBanner(bool shown) {
  // Calling the manager sets an override, so nothing is called when the banner is already as asked
  // and the scene's rules stay in force.
  if (shown != AdsManager::GetBannerVisible()) shown ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
}

}  // namespace

HIDDEN_MENU_EXTENSION(BuildInfo, 100, HiddenMenuAdsExtension::AddAdsInfo);
HIDDEN_MENU_EXTENSION(Utility, 0, HiddenMenuAdsExtension::AddDebugModeToggle);
HIDDEN_MENU_EXTENSION(GUIBlock, -100, HiddenMenuAdsExtension::OnCreateMenu);
HIDDEN_MENU_EXTENSION(OnClosed, 0, HiddenMenuAdsExtension::OnClosedMenu);

void HiddenMenuAdsExtension::AddAdsInfo(std::string& info) {
  const ServiceSettings& settings = ServiceSettings::Get();
  const Ref<AdsProvider> provider = AdsManager::Provider();
  info += fmt::format(
      "Local ads: <b>{}</b>|Audience:<b>{}</b>|Inter delay:<b>{}</b>|Banner refresh:<b>0</b>|Consent:<b>{}</b>\n",
      Application::Version(), settings.audience,
      provider ? provider->interstitial_interval : settings.interstitial_interval, settings.consent);
}

void HiddenMenuAdsExtension::AddDebugModeToggle(Ref<Node> parent) {
  const auto set_debug = [](bool on) {
    // The setting keeps the toggle right when the menu is built again; the call below makes the
    // change take effect at once.
    ServiceSettings::Get().ads_debug = on;
    QELDebugExtensions::SetEnabled(QELDebug::ADS, on);
  };
  Ui::AddToggle(parent, "Debug Ads", ServiceSettings::Get().ads_debug, {parent, set_debug});
}

float HiddenMenuAdsExtension::OnCreateMenu(Ref<Node> parent, float contentHeight) {
  instance = MakeOwned<HiddenMenuAdsExtension>();
  instance->adManager = AdsManager::Provider();
  instance->contentRect = parent;
  return instance->Build(contentHeight);
}

void HiddenMenuAdsExtension::OnClosedMenu() {
  if (!instance) return;
  // Filled in by FollowProvider alone, so a value here means there is a provider. Without one
  // there is nothing to put back.
  if (const auto interval = instance->interstiitalInterval) AdsManager::Provider()->interstitial_interval = *interval;
  // Starts the restored interval afresh, so that leaving the menu is not followed at once by an
  // interstitial.
  AdsManager::ResetLastInterstitialTime();
  // Drops the position and visibility chosen in the menu. The call belongs to the long-running
  // owner because the instance is gone by the time it comes.
  DelayedCallHandler::DelayedCallScaled({Owner::RunLong(), AdsManager::RefreshSmallBannerForCurrentScene}, 1,
                                        /*undestroyable=*/true);
  instance.reset();
}

// Stacks the rows downwards and returns the height where the next content may start. From 0 the
// title takes 32, the interstitial and rewarded scopes 117 each, the banner scope 192 with its
// extra row, and the tools 75, which gives 533.
float HiddenMenuAdsExtension::Build(float height) {
  MakeRoomForBanner();
  Light(Ui::AddText("- - - ADS - - -", contentRect, kTextHeight, height));
  height += kTextHeight;
  for (const AdFormat format : {Interstitial, Rewarded, Banner}) height = AddScope(format, height);

  const Ref<Node> tools = Ui::AddHorizontal(contentRect, kRowHeight, height);
  tools->SetName("AdsTools");
  // With no provider yet there is still one button. It looks at `adManager` when pressed, so it
  // works as soon as a provider has come.
  for (int manager = 0; manager < (adManager ? adManager->ManagerCount() : 1); ++manager) {
    Ui::AddButton(tools, fmt::format("Open Debugger {}", manager), {this, [this, manager] {
                                                                      if (adManager)
                                                                        adManager->ShowMediationDebugger(manager);
                                                                    }});
  }
  Ui::AddButton(tools, "ValidateAd", {this, &HiddenMenuAdsExtension::Validate});
  validation = Light(Ui::AddText(tools));
  validation->GetNode()->SetName("Validation");

  FollowAds();
  // Has to follow the building of the rows: with a provider in place FollowProvider runs inside
  // this call and writes to the labels of all three formats.
  AdsManager::OnManagerInitialized({this, [this] { FollowProvider(*AdsManager::Provider()); }});
  return height + kRowHeight;
}

float HiddenMenuAdsExtension::AddScope(AdFormat format, float height) {
  const Ref<Node> row = Ui::AddHorizontal(contentRect, kRowHeight, height);
  row->SetName(NameOf(format) + "Scope");
  height += kRowHeight;
  if (format == Interstitial) Ui::AddButton(row, "Interstitial", {this, AdsManager::ShowInterstitial});
  if (format == Rewarded) Ui::AddButton(row, "Rewarded", {this, AdsManager::ShowRewardedVideoAd});
  if (format == Banner) {
    Ui::AddToggle(row, "Banner", AdsManager::GetBannerVisible(), {this, ShowBanner});
    AddBannerPlaces(Ui::AddHorizontal(contentRect, kRowHeight, height));
    height += kRowHeight;
  }
  Scope& scope = adFormats[size_t(format)];
  scope.adReadyInfo = Light(Ui::AddText(row));
  scope.adReadyInfo->GetNode()->SetName("ReadyInfo");
  scope.adStatus = Light(Ui::AddText(row));
  scope.adStatus->GetNode()->SetName("Status");
  const Ref<Label> network = scope.lastAdNetwork = Light(Ui::AddText("", contentRect, kTextHeight, height));
  network->GetNode()->SetName(NameOf(format) + "Network");
  // A tap on the network line copies its text as it stands at that moment, not as it was when the
  // row was built.
  network->GetNode()->Add<Button>()->clicked.Add(network, [network] { CopyToClipboard(network->Text()); });
  // Needs the three labels of this scope, so it comes after they are assigned.
  ShowStatus(format, "");
  return height + kTextHeight + kGap;
}

void HiddenMenuAdsExtension::AddBannerPlaces(Ref<Node> row) {
  // The remainder keeps the column while the row changes: BottomRight is 5, 5 % 3 is 2, and moving
  // up gives TopRight.
  const auto change_side = [this](bool down) { MoveBanner(down, int(AdsManager::GetAdPos()) % kColumns); };
  bannerDownToggle = Ui::AddToggle(row, "Ad Bot|Top", IsBannerAtBottom(), {this, change_side});
  // The row is read from the toggle at the time of the press, so the side buttons follow its
  // latest state.
  for (const auto& [label, column] : {std::pair("Ad Left", 1), {"Ad Center", 0}, {"Ad Right", 2}})
    Ui::AddButton(row, label, {this, [this, column] { MoveBanner(bannerDownToggle->IsOn(), column); }});
}

void HiddenMenuAdsExtension::FollowAds() {
  const auto show_on = [this](SafeEvent<>& event, AdFormat format, const char* status) {
    event.Add(this, [this, format, status] { ShowStatus(format, status); });
  };
  show_on(AdsManager::OnBannerShown, Banner, "Visible");
  show_on(AdsManager::OnBannerHidden, Banner, "Completed");
  show_on(AdsManager::OnInterstitialShown, Interstitial, "Visible");
  show_on(AdsManager::OnInterstitialClosed, Interstitial, "Completed");
  show_on(AdsManager::OnRewardedShown, Rewarded, "Visible");
  show_on(AdsManager::OnRewardedComplete, Rewarded, "Completed");

  // The reference points into this instance, so the callbacks that capture it must not outlive it;
  // they are registered under `this`.
  bool& completed = adFormats[size_t(Rewarded)].completeCalled;
  AdsManager::OnRewardedComplete.Add(this, [&completed] { completed = true; });
  AdsManager::OnRewardedClosed.Add(this, [this, &completed] {
    // The manager announces completion before closing, so the flag tells an earned reward from a
    // missed one. Reading it also resets it, or the next ad closed early would still count as
    // rewarded.
    ShowStatus(Rewarded, std::exchange(completed, false) ? "Reward received" : "Reward failed");
  });
}

void HiddenMenuAdsExtension::Validate() {
  if (!adManager) return validation->SetText("No ads yet");
  const std::vector<std::string> problems = adManager->ValidateIntegration();
  for (const std::string& problem : problems) ads_log::Warn(problem);
  validation->SetText(problems.empty() ? "Integration is valid"
                                       : fmt::format("{} problems, see the log", problems.size()));
}

void HiddenMenuAdsExtension::FollowProvider(AdsProvider& provider) {
  adManager = &provider;
  // Zero lets interstitials be tried one after another with no interval to wait for. The old value
  // is kept for OnClosedMenu, so this must run once per provider: a second run would save the
  // zero.
  interstiitalInterval = std::exchange(provider.interstitial_interval, 0);
  provider.failed.Add(
      this, [this](AdFormat format, const std::string& error) { ShowStatus(format, "Show failed: " + error); });
  // Readiness is not polled, so the labels are filled again now that a provider can answer.
  for (const AdFormat format : {Interstitial, Rewarded, Banner}) ShowStatus(format, "");
}

void HiddenMenuAdsExtension::ShowStatus(AdFormat format, std::string status) {
  const Scope& scope = adFormats[size_t(format)];
  const std::string network = AdsManager::GetInfoLastActiveAd(format);
  scope.adStatus->SetText(std::move(status));
  const std::string error = adManager ? adManager->LoadError(format) : "";
  // Blank means the format is neither ready nor broken, for instance an interstitial waiting for
  // its interval.
  scope.adReadyInfo->SetText(AdsManager::IsAdReady(format) ? "Ready" : error.empty() ? "" : "Failed: " + error);
  scope.lastAdNetwork->SetText(network.empty() ? fmt::format("Last {} information not found", format)
                                               : fmt::format("Last {}: {}", format, network));
}

void HiddenMenuAdsExtension::MoveBanner(bool to_bottom, int column) {
  // Bottom and column 1 give 3 + 1 = 4, which is BottomLeft.
  AdsManager::SetBannerPosition(BannerPosition((to_bottom ? kColumns : 0) + column));
  // Comes after the move, because it reads the position back from the manager.
  MakeRoomForBanner();
}

// Shrinks the menu's window from the banner's side: with the banner at the bottom it spans 0.17 to
// 1 of the height, and with the banner at the top 0 to 0.83.
void HiddenMenuAdsExtension::MakeRoomForBanner() {
  const Ref<UiRect> window = contentRect->Parent()->Get<UiRect>();
  Anchor anchor = window->GetAnchor();
  anchor.min.y = IsBannerAtBottom() ? kBannerRoom : 0;
  anchor.max.y = IsBannerAtBottom() ? 1 : 1 - kBannerRoom;
  window->SetAnchor(anchor);
}

}  // namespace QEL
