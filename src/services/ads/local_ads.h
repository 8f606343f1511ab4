// Our own provider: friendly cards from the game's content, with no network. The option --ads says which it has.
#pragma once

#include "services/ads/ads_provider.h"

namespace engine {
class Image;
class Label;
class Picture;
class UiRect;
}  // namespace engine

namespace QEL {

// A picture over the whole screen, with a countdown in real seconds. The game's time stands still while that runs.
class AdCard : public Component {
 public:
  AUTHORED(AdCard, Component, _seconds, _picture, _pictures, _ring, _number, _ran_out_look);
  BINDABLE(Close);

  void Close();

  Event<> ran_out, closed;

 private:
  void OnFirstFrame() override;
  void OnDestroyed() override { ReleaseTime(); }
  Routine CountDown();
  void ReleaseTime();

  float _seconds = 5;
  Ref<Image> _picture, _ring;
  std::vector<Asset<Picture>> _pictures;  // they take turns
  Ref<Label> _number;
  Ref<Node> _ran_out_look;
  std::optional<float> _held_time_scale;
};

class LocalAds : public AdsProvider {
 public:
  bool IsReady(AdFormat format) const override;
  void Show(AdFormat format) override;

  void SetBannerActive(bool active) override;
  BannerPosition GetBannerPosition() const override { return _position; }
  void SetBannerPosition(BannerPosition position) override;
  Vec2 BannerSizeInPixels() const override;

 private:
  void Reward();
  Ref<UiRect> BannerRect() const;

  Ref<Node> _banner;
  BannerPosition _position = BannerPosition::BottomCenter;
};

}  // namespace QEL
