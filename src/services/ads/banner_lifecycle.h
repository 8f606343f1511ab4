// Decides whether the banner shows, and where: by the rules of the scene, unless game code has overridden them. It is
// gone while the screen is dark, and as the lowest of the ordered views it gives way to every dialog.
#pragma once

#include "framework/scenes/service_fade.h"
#include "framework/views/ordered_views_manager.h"
#include "services/ads/ads_provider.h"

namespace QEL {

class BaseBannerLifecycle : public Object, public IFadeCallbackReceiver, public IOrderedView {
 public:
  BaseBannerLifecycle() { ServiceFade::AddReceiver(this); }
  void TakeOverFrom(BaseBannerLifecycle& previous);

  // Applies the rules of the present scene.
  void RestoreImpression();
  void RefreshForCurrentScene();
  // These three hold until the next scene change begins.
  void Show();
  void Hide();
  void SetPositionInternal(BannerPosition position);

  bool IsVisible() const { return visibleNow; }
  bool IsVisible(const std::string& scene) const;
  BannerPosition GetPosition(const std::string& scene) const;

  void OnScreenBeganToGetDark() override;
  void OnScreenBecameFullyVisible() override;
  void OnVisibilityChanged(bool visible) override;

  virtual bool IsVisibleOnScene(const std::string& /*scene_name*/) const { return true; }
  virtual int GetVisibleOrder() const { return std::numeric_limits<int>::min(); }
  virtual BannerPosition GetPositionOnScene(const std::string&) const { return BannerPosition::BottomCenter; }
  virtual BannerPosition GetPositionOnScreenFade() const { return BannerPosition::Undefined; }

 protected:
  virtual void OnPositionChanged(BannerPosition) {}

 private:
  void DropOverrides();
  void SetPositionNative(BannerPosition position);
  void ShowInternal();
  void HideInternal();
  bool IsAllowedToShow() const;

  std::optional<bool> visibleByAPI;
  BannerPosition positionByAPI = BannerPosition::Undefined;
  bool visibleNow = false;
  bool shouldVisible = false;  // the rules want it; the ordered views have the last word
  bool screenIsFaded = false;
};

class SmallBannerAdLifecycle : public BaseBannerLifecycle {};

}  // namespace QEL

// The game's own rules.
class SmallBannerLifecycle : public SmallBannerAdLifecycle {
 public:
  static void StaticAwake();

  bool IsVisibleOnScene(const std::string& scene) const override;
  BannerPosition GetPositionOnScene(const std::string& scene) const override;
};
