/*
 * Fills in an item's cabinet type from its room when none was set, turns taps into on and off for
 * stationary items, and carries collider, sprite and layer changes down through a node's children.
 */
#include "hub/items/activity.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "hub/location/cabinets.h"

namespace Location {

REGISTER(Activity);
REGISTER(StationaryActivity);

void EnableAllColliders(Ref<Node> node, bool on) {
  for (const auto& collider : node->FindAllBelow<Collider>(Inactive::Include)) collider->SetEnabled(on);
}

void ShowImages(Ref<Node> node, bool show) {
  for (const auto& sprite : node->FindAllBelow<Sprite>(Inactive::Include)) sprite->SetEnabled(show);
}

void ChangeObjectLayer(Ref<Node> node, Layer layer) {
  node->SetLayer(layer);
  for (const Ref<Node>& child : node->Children()) ChangeObjectLayer(child, layer);
}

void Activity::OnCreated() {
  if (cabinetType == CabinetType::NONE) cabinetType = Room::Around(GetNode());
}

void Activity::EnableCollider(bool on) { Get<Collider>()->SetEnabled(on); }

bool Activity::IsColliderEnabled() const { return Get<Collider>()->IsEnabled(); }

void StationaryActivity::OnTouchUp() {
  // Every enabled item hears the end of a tap; IsTouched picks out the one it was meant for.
  if (!IsTouched() || !IsCanUsed()) return;
  // Listeners are told before the switch, so they still see isActive as it was before the tap.
  tapOn(this);
  isActive ? BreakAction(nullptr) : Action(nullptr);
}

}  // namespace Location
