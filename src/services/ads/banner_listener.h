// Components that make room for the banner.
#pragma once

#include "framework/framework.h"

namespace engine {
class BoxCollider;
class Camera;
}  // namespace engine

namespace QEL {

class BannerListener : public Component {
 public:
  AUTHORED(BannerListener, Component);

 protected:
  // The size is in pixels, and zero while there is no banner; the anchor is in fractions of the screen.
  virtual void BannerUpdated(Vec2 /*size*/, Vec2 /*anchor*/) {}
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void UpdateBannerPanel();
};

// Keeps its node's box collider over the banner.
class BannerPannelCollider : public BannerListener {
 public:
  AUTHORED(BannerPannelCollider, BannerListener, margin);

 private:
  void BannerUpdated(Vec2 size, Vec2 anchor) override;

  float margin = 0.2f;  // of the banner's height
};

}  // namespace QEL
