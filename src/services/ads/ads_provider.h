// Whoever has the ads, as the ads manager sees it. A provider calls back on the main thread, and never from inside
// Show. Each show ends with exactly one `closed` or `failed`.
#pragma once

#include "framework/framework.h"

namespace QEL {

NAMED_ENUM(AdFormat, Banner, Interstitial, Rewarded);
NAMED_ENUM(BannerPosition, TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight, MiddleCenter,
           MiddleLeft, MiddleRight, Undefined);

struct AdImpression {
  AdFormat format;
  std::string network, creative;
};

class AdsProvider : public Object {
 public:
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format) = 0;

  virtual void SetBannerActive(bool active) = 0;
  virtual BannerPosition GetBannerPosition() const = 0;
  virtual void SetBannerPosition(BannerPosition position) = 0;
  virtual Vec2 BannerSizeInPixels() const = 0;

  // --- For testers.
  // Why a format cannot be had at all; empty when it is ready or only waits its turn.
  virtual std::string LoadError(AdFormat /*format*/) const { return ""; }
  virtual int ManagerCount() const { return 1; }
  // A provider without a debugger of its own does nothing.
  virtual void ShowMediationDebugger(int /*manager*/) {}
  // What keeps ads from working, a line each: none when all is well.
  virtual std::vector<std::string> ValidateIntegration() const { return {}; }

  // No interstitial is ready until `interstitial_interval` real seconds after this.
  void RestartInterval() { _interval_began = Clock::RealNow(); }

  float interstitial_interval = 0;
  bool muted = false;

  Event<const AdImpression&> impression;
  Event<> reward_earned;
  Event<AdFormat> closed;
  Event<AdFormat, const std::string& /*error*/> failed;

 protected:
  bool IsIntervalOver() const { return Clock::RealNow() - _interval_began >= interstitial_interval; }

 private:
  double _interval_began = std::numeric_limits<float>::lowest();
};

}  // namespace QEL
