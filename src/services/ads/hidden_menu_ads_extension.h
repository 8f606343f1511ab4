// The ads' page of the testers' menu. While it is open there is no least time between interstitials.
#pragma once

#include "services/ads/ads_provider.h"

namespace engine {
class Label;
class Toggle;
}  // namespace engine

namespace QEL {

class HiddenMenuAdsExtension : public Object {
 public:
  static void AddAdsInfo(std::string& info);
  static void AddDebugModeToggle(Ref<Node> parent);
  static float OnCreateMenu(Ref<Node> parent, float contentHeight);
  static void OnClosedMenu();

 private:
  struct Scope {
    Ref<Label> adStatus, adReadyInfo, lastAdNetwork;
    bool completeCalled = false;
  };

  float Build(float height);
  float AddScope(AdFormat format, float height);
  void AddBannerPlaces(Ref<Node> row);
  void FollowAds();
  void FollowProvider(AdsProvider& provider);
  void Validate();
  void ShowStatus(AdFormat format, std::string status);
  void MoveBanner(bool to_bottom, int column);
  void MakeRoomForBanner();

  static inline Owned<HiddenMenuAdsExtension> instance;
  Ref<Node> contentRect;
  Ref<AdsProvider> adManager;  // none until the ads have started
  Ref<Toggle> bannerDownToggle;
  Ref<Label> validation;
  std::array<Scope, 3> adFormats;
  std::optional<float> interstiitalInterval;
};

}  // namespace QEL
