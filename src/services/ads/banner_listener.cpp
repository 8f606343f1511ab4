/*
 * Tells components the banner's size and anchor whenever it is shown or hidden, and fits a box
 * collider to it. Being enabled gives one update at once, since the banner may already be there.
 */
#include "services/ads/banner_listener.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "services/ads/ads_manager.h"

namespace QEL {
namespace {

Vec2 AnchorOf(BannerPosition position) {
  // In the order of BannerPosition, as its value is the index; y is 1 at the top.
  const std::array<Vec2, 6> anchors = {{{0.5f, 1}, {0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {1, 0}}};
  return size_t(position) < anchors.size() ? anchors[size_t(position)] : Vec2();
}

}  // namespace

REGISTER(BannerListener);
REGISTER(BannerPannelCollider);

void BannerListener::OnEnabled() {
  UpdateBannerPanel();
  AdsManager::OnBannerHidden.Add(this, &BannerListener::UpdateBannerPanel);
  AdsManager::OnBannerShown.Add(this, &BannerListener::UpdateBannerPanel);
}

void BannerListener::OnDisabled() {
  AdsManager::OnBannerHidden.Remove(this);
  AdsManager::OnBannerShown.Remove(this);
}

void BannerListener::UpdateBannerPanel() {
  if (!AdsManager::GetBannerVisible()) return BannerUpdated({}, AnchorOf(BannerPosition::BottomCenter));
  BannerUpdated(AdsManager::GetBannerSizeInPX(), AnchorOf(AdsManager::GetAdPos()));
}

void BannerPannelCollider::BannerUpdated(Vec2 size, Vec2 anchor) {
  const Ref<BoxCollider> box = Get<BoxCollider>();
  if (!box) return;
  Vec2 extent, position;
  if (const Ref<Camera> camera = Camera::Main()) {
    extent = Vec2(camera->ScreenToWorld(size)) - Vec2(camera->ScreenToWorld(Vec2()));
    position = camera->ScreenToWorld(anchor * Vec2(Screen::Size()));
  }
  // The margin is shared by both sides: a 10 by 2 banner with margin 0.2 gives a 10.4 by 2.4 box.
  // The offset below uses the size without margin, moving the centre half a banner inwards from
  // the anchored edge.
  box->SetSize(extent + extent.y * margin);
  box->SetOffset((1.f - 2.f * anchor) * extent / 2.f);
  GetNode()->SetPosition(Vec3(position, 0));
}

}  // namespace QEL
