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
  bool HasPictures() const {
    return !_pictures.empty() && std::ranges::all_of(_pictures, [](auto& p) { return bool(p); });
  }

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

// A page over everything that tells the local provider's state as it changes.
class AdsDebuggerPanel : public Component {
 public:
  AUTHORED(AdsDebuggerPanel, Component);

  static void Open(Ref<class LocalAds> ads);

 private:
  void OnFrame() override;

  Ref<LocalAds> _ads;
  Ref<Label> _text;
};

class LocalAds : public AdsProvider {
 public:
  bool IsReady(AdFormat format) const override;
  void Show(AdFormat format) override;

  void SetBannerActive(bool active) override;
  BannerPosition GetBannerPosition() const override { return _position; }
  void SetBannerPosition(BannerPosition position) override;
  Vec2 BannerSizeInPixels() const override;

  std::string LoadError(AdFormat format) const override;
  void ShowMediationDebugger(int manager) override;
  std::vector<std::string> ValidateIntegration() const override;
  // One line a format: whether it is ready, and why not.
  std::string Describe() const;

 private:
  void Reward();
  Ref<UiRect> BannerRect() const;

  Ref<Node> _banner;
  BannerPosition _position = BannerPosition::BottomCenter;
};

}  // namespace QEL
