/*
 * Changes a racer when her collider enters a trigger. Each trigger asks that collider for a
 * component or interface, acts through it, and ignores whatever lacks it.
 */
#include "minigames/water/slide/slide_triggers.h"

#include "engine/render/particles/particles.h"

namespace Game::WaterClub::WaterSlide::Scripts {

REGISTER(ComponentParentSettable);
REGISTER(TriggerSetParent);
REGISTER(CharacterFlip);
REGISTER(TriggerFlip);
REGISTER(CollisionSettingsAllowed);
REGISTER(TriggerCollisionSettings);

void TriggerSetParent::OnTriggerEnter(Ref<Collider> other) {
  if (const auto settable = other->Get<IParentSettable>()) settable->SetParent(_parent);
}

void CharacterFlip::Flip() {
  _flipParticle->Play();
  // Only x changes sign: a scale of (2, 1, 1) becomes (-2, 1, 1), and the next flip restores it.
  _flipPart->SetLocalScale(_flipPart->LocalScale() * Vec3(-1, 1, 1));
}

void TriggerFlip::OnTriggerEnter(Ref<Collider> other) {
  if (const auto flippable = other->Get<IFlippable>()) flippable->Flip();
}

void TriggerCollisionSettings::OnTriggerEnter(Ref<Collider> other) {
  if (!other->Get<CollisionSettingsAllowed>()) return;
  for (const Ref<Collider>& collider : _enableCollisions) Physics::SetCollidersMeet(other, collider, true);
  // Runs second, so that its setting is the one that stays.
  for (const Ref<Collider>& collider : _disableCollisions) Physics::SetCollidersMeet(other, collider, false);
}

}  // namespace Game::WaterClub::WaterSlide::Scripts
