#include "services/ads/local_ads.h"

#include "engine/platform/platform.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/agents/next_frame_call.h"
#include "framework/agents/service_container.h"
#include "media/audio/audio_controller.h"

namespace QEL {
namespace {

constexpr float kLingerSeconds = 3;  // a card that has run out goes by itself after that
constexpr const char* kNetwork = "Clubtown";

Vec2 AnchorOf(BannerPosition position) {
  constexpr std::array<float, 3> kAcross = {0.5f, 0, 1}, kUp = {1, 0, 0.5f};
  const int index = int(position == BannerPosition::Undefined ? BannerPosition::BottomCenter : position);
  return {kAcross[index % 3], kUp[index / 3]};
}

}  // namespace

REGISTER(AdCard);

void AdCard::OnFirstFrame() {
  static size_t shown = 0;
  _picture->picture = _pictures.at(shown++ % _pictures.size());
  _held_time_scale = Clock::Scale();
  Clock::SetScale(0);
  StartRoutine(CountDown());
}

Routine AdCard::CountDown() {
  for (float left = _seconds; left > 0; left -= Clock::RealDelta()) {
    _number->SetText(std::to_string(int(std::ceil(left))));
    _ring->SetFill(left / _seconds);
    co_await NextFrame();
  }
  _ran_out_look->Activate();
  ReleaseTime();
  ran_out.Raise();
  co_await RealSeconds(kLingerSeconds);
  Close();
}

void AdCard::Close() {
  if (!IsLive()) return;
  ReleaseTime();
  GetNode()->Deactivate();
  GetNode()->Destroy();
  closed.Raise();
}

void AdCard::ReleaseTime() {
  const std::optional<float> scale = std::exchange(_held_time_scale, {});
  if (scale && Clock::Scale() == 0) Clock::SetScale(*scale);
}

bool LocalAds::IsReady(AdFormat format) const {
  if (format == AdFormat::Rewarded) return Platform::Ads() != AdSupply::None;
  return Platform::Ads() == AdSupply::All && (format == AdFormat::Banner || IsIntervalOver());
}

void LocalAds::Show(AdFormat format) {
  const Ref<Node> original = FindTemplate(fmt::format("services/{}Card", format));
  if (!original) return NextFrameCall::Add({this, [this, format] { failed.Raise(format, "there is no card"); }});
  const Ref<AdCard> card = ServiceContainer::Instantiate(original)->Get<AdCard>();
  if (format == AdFormat::Rewarded) card->ran_out.Add(this, &LocalAds::Reward);
  card->closed.Add(this, [this, format] {
    RestartInterval();
    closed.Raise(format);
  });
  NextFrameCall::Add({this, [this, format] { impression.Raise({format, kNetwork, "card"}); }});
}

void LocalAds::Reward() {
  if (!muted) AudioController::PlaySound("SFX_ad_card_done");
  reward_earned.Raise();
}

void LocalAds::SetBannerActive(bool active) {
  active = active && IsReady(AdFormat::Banner);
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
  BannerRect()->SetPivot(AnchorOf(position));
  BannerRect()->SetAt({});
}

Vec2 LocalAds::BannerSizeInPixels() const { return _banner ? BannerRect()->WorldArea().Size() : Vec2(); }

Ref<UiRect> LocalAds::BannerRect() const { return _banner->Child(0)->Get<UiRect>(); }

}  // namespace QEL
