/*
 * Plays the part of an ad network with templates from the game's own content: LocalAds copies a
 * card or a banner into the service container and turns the card's events into the provider's. An
 * AdCard stops the game clock when it appears, counts down in real time, raises ran_out at zero
 * and closed when it goes. Only ran_out earns a reward, so a rewarded card that is closed early
 * pays nothing. Readiness follows the supply that Platform reports and, for interstitials, the
 * interval too, which restarts when a card closes.
 */
#include "services/ads/local_ads.h"

#include "engine/platform/platform.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/agents/key_listener.h"
#include "framework/agents/next_frame_call.h"
#include "framework/agents/service_container.h"
#include "framework/ui/canvas_constructor.h"
#include "media/audio/audio_controller.h"

namespace QEL {
namespace {

constexpr float kLingerSeconds = 3;  // a card that has run out goes by itself after that
constexpr const char* kNetwork = "Clubtown";

// The position's value picks the column by its remainder and the row by its quotient, so both
// tables depend on the enum's order. Value 4 gives 4 % 3 = 1 and 4 / 3 = 1, which is {0, 0}, the
// bottom left corner.
Vec2 AnchorOf(BannerPosition position) {
  constexpr std::array<float, 3> kAcross = {0.5f, 0, 1}, kUp = {1, 0, 0.5f};
  const int index = int(position == BannerPosition::Undefined ? BannerPosition::BottomCenter : position);
  return {kAcross[index % 3], kUp[index / 3]};
}

}  // namespace

REGISTER(AdCard);
REGISTER(AdsDebuggerPanel);

void AdsDebuggerPanel::Open(Ref<LocalAds> ads) {
  // A panel that is already open goes first, so that two never stack up.
  if (const Ref<AdsDebuggerPanel> open = World::Find<AdsDebuggerPanel>()) open->GetNode()->Destroy();
  constexpr int kAboveAll = 32767;
  constexpr float kTitleHeight = 60, kTextTop = 70, kButtonHeight = 70;
  const Ref<Canvas> canvas = CanvasConstructor::CreateCanvas("AdsDebugger", CanvasSpace::overlay, kAboveAll);
  canvas->GetNode()->SetParent(ServiceContainer::gameObject());
  canvas->GetNode()->Add<Image>()->color = Color::Hex(0x33244a, 0.95f);  // the game's ink
  const Ref<AdsDebuggerPanel> panel = canvas->GetNode()->Add<AdsDebuggerPanel>();
  panel->_ads = ads;
  const Ref<Label> title = CanvasConstructor::AddText("Ads debugger", canvas->GetNode(), kTitleHeight, 0);
  title->color = kWhite;
  constexpr float kMargin = 40;
  panel->_text = CanvasConstructor::AddText(canvas->GetNode(), {{0, 1}, {1, 1}}, {0, -kTextTop},
                                            {-2 * kMargin, kButtonHeight * 6}, {0.5f, 1});
  panel->_text->GetNode()->SetName("State");
  panel->_text->color = kWhite;
  panel->_text->align = TextAlign::top_left;
  const Ref<Node> row =
      CanvasConstructor::AddHorizontal(canvas->GetNode(), kButtonHeight, kTextTop + kButtonHeight * 6);
  CanvasConstructor::AddButton(row, "Close debugger", {panel, [node = canvas->GetNode()] { node->Destroy(); }});
  // Fills the text at once. _ads and _text must be set by now, since OnFrame reads both.
  panel->OnFrame();
}

void AdsDebuggerPanel::OnFrame() {
  if (!_ads) return GetNode()->Destroy();
  _text->SetText(_ads->Describe());
}

void AdCard::OnFirstFrame() {
  // One count serves the cards of every format, so the turn passes from card to card. With three
  // pictures on each, the fourth card shows the first picture again.
  static size_t shown = 0;
  _picture->picture = _pictures.at(shown++ % _pictures.size());
  // Must be read before the clock is stopped, or ReleaseTime would put back 0.
  _held_time_scale = Clock::Scale();
  Clock::SetScale(0);
  StartRoutine(CountDown());
  KeyListener::TakeBackKey({this, &AdCard::Close});  // as a phone's back key leaves an advert
}

Routine AdCard::CountDown() {
  // Real time, because the game clock stands at 0 here. With 5 seconds in all and 4.2 left, the
  // number is 5 and the ring is 0.84 full.
  for (float left = _seconds; left > 0; left -= Clock::RealDelta()) {
    _number->SetText(std::to_string(int(std::ceil(left))));
    _ring->SetFill(left / _seconds);
    co_await NextFrame();
  }
  _ran_out_look->Activate();
  // Time runs again before the handlers of ran_out are called, though the card stays on the screen
  // for a while.
  ReleaseTime();
  ran_out.Raise();
  co_await RealSeconds(kLingerSeconds);
  Close();
}

void AdCard::Close() {
  // The back key and the end of the countdown both lead here; only the first gets through, so
  // closed is raised once.
  if (!IsLive()) return;
  ReleaseTime();
  GetNode()->Deactivate();
  GetNode()->Destroy();
  closed.Raise();
}

void AdCard::ReleaseTime() {
  // Emptying the held scale makes a second call do nothing, which matters as the countdown, Close
  // and OnDestroyed all call this. The scale is put back only if the clock still stands at 0, so a
  // speed that other code has set meanwhile is kept.
  const std::optional<float> scale = std::exchange(_held_time_scale, {});
  if (scale && Clock::Scale() == 0) Clock::SetScale(*scale);
}

bool LocalAds::IsReady(AdFormat format) const {
  // Rewarded cards need any supply at all, the other formats the full one. The interval holds back
  // interstitials but not banners.
  if (format == AdFormat::Rewarded) return Platform::Ads() != AdSupply::None;
  return Platform::Ads() == AdSupply::All && (format == AdFormat::Banner || IsIntervalOver());
}

void LocalAds::Show(AdFormat format) {
  const Ref<Node> original = FindTemplate(fmt::format("services/{}Card", format));
  // Failure is told a frame later, as the impression is below, so a caller hears neither before
  // Show has returned.
  if (!original) return NextFrameCall::Add({this, [this, format] { failed.Raise(format, "there is no card"); }});
  const Ref<AdCard> card = ServiceContainer::Instantiate(original)->Get<AdCard>();
  if (format == AdFormat::Rewarded) card->ran_out.Add(this, &LocalAds::Reward);
  card->closed.Add(this, [this, format] {
    // A rewarded card restarts the interval as well, and before the handlers of closed can ask
    // IsReady.
    RestartInterval();
    closed.Raise(format);
  });
  NextFrameCall::Add({this, [this, format] { impression.Raise({format, kNetwork, "card"}); }});
}

void LocalAds::Reward() {
  // Muting silences the sound only; the reward is earned either way.
  if (!muted) AudioController::PlaySound("SFX_ad_card_done");
  reward_earned.Raise();
}

void LocalAds::SetBannerActive(bool active) {
  active = active && IsReady(AdFormat::Banner);
  // The banner is made on its first showing and afterwards only switched on and off. A position
  // chosen before then was merely stored, so it is applied here.
  if (active && !_banner) {
    _banner = ServiceContainer::Instantiate(FindTemplate("services/BannerAd"));
    SetBannerPosition(_position);
  }
  if (_banner) _banner->ActivateIf(active);
  if (active) impression.Raise({AdFormat::Banner, kNetwork, ""});
}

void LocalAds::SetBannerPosition(BannerPosition position) {
  _position = position;
  if (!_banner) return;
  BannerRect()->SetAnchor(Anchor::At(AnchorOf(position)));
  // Anchor and pivot are the same point, so the banner lies flush with its edge: {0.5, 0} puts its
  // bottom centre on the screen's.
  BannerRect()->SetPivot(AnchorOf(position));
  BannerRect()->SetAt({});
}

Vec2 LocalAds::BannerSizeInPixels() const { return _banner ? BannerRect()->WorldArea().Size() : Vec2(); }

// Needs a banner; the callers check for one first. The template's first child is what gets placed
// and measured.
Ref<UiRect> LocalAds::BannerRect() const { return _banner->Child(0)->Get<UiRect>(); }

std::string LocalAds::LoadError(AdFormat format) const {
  const AdSupply supply = Platform::Ads();
  // Tells only of a lack of supply. An interstitial that waits for its interval gives an empty
  // text, which Describe shows as "waits its turn".
  if (supply == AdSupply::None || (format != AdFormat::Rewarded && supply != AdSupply::All))
    return fmt::format("no {} ads on this device", format);
  return "";
}

void LocalAds::ShowMediationDebugger(int) { AdsDebuggerPanel::Open(this); }

std::vector<std::string> LocalAds::ValidateIntegration() const {
  std::vector<std::string> problems;
  for (const AdFormat format : ValuesOf<AdFormat>()) {
    const std::string name = format == AdFormat::Banner ? "services/BannerAd" : fmt::format("services/{}Card", format);
    const Ref<Node> original = FindTemplate(name);
    if (!original) {
      problems.push_back(fmt::format("{}: there is no template {}", format, name));
    } else if (const Ref<AdCard> card = original->Get<AdCard>(); format != AdFormat::Banner && !card) {
      problems.push_back(fmt::format("{}: {} has no AdCard", format, name));
    } else if (card && !card->HasPictures()) {
      problems.push_back(fmt::format("{}: {} has no pictures", format, name));
    }
  }
  return problems;
}

std::string LocalAds::Describe() const {
  // Indexed by the value of AdSupply, so the order must match that enum.
  constexpr const char* kSupplies[] = {"none", "rewarded", "all"};
  std::string text = fmt::format("Supply: {}   Muted: {}   Interstitial interval: {} s\n",
                                 kSupplies[int(Platform::Ads())], muted, interstitial_interval);
  for (const AdFormat format : ValuesOf<AdFormat>()) {
    const std::string error = LoadError(format);
    text += fmt::format("{}: {}\n", format, IsReady(format) ? "ready" : error.empty() ? "waits its turn" : error);
  }
  text += fmt::format("Banner view: {} at {}\n", _banner && _banner->IsActive() ? "shown" : "hidden", _position);
  return text;
}

}  // namespace QEL
