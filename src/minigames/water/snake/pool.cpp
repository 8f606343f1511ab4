/*
 * Places lifebuoys in the pool, lets them be taken and freed, and finds the nearest one. Selected
 * raises Hitted, which reaches RemoveObject; that drops the lifebuoy from the list, reports an
 * empty pool and, if spawning is on, makes a new one. The searches look only through that list.
 */
#include "minigames/water/snake/pool.h"

#include "engine/scene/templates.h"

namespace VuvuZedu::Snake {
namespace {

constexpr float kDriftSeconds = 0.55f;

}  // namespace

REGISTER(Borders);
REGISTER(BordersActivator);
REGISTER(Lifebuoy);
REGISTER(ObjectSpawner);

Vec3 Borders::GetRandomPosition() const {
  return {Random::Float(_minX + _offset, _maxX - _offset), Random::Float(_minY + _offset, _maxY - _offset), 0};
}

Vec2 Borders::Within(Vec2 point, float margin) const {
  return {Clamp(point.x, _minX + margin, _maxX - margin), Clamp(point.y, _minY + margin, _maxY - margin)};
}

void BordersActivator::Activate(bool value) {
  for (const Ref<Collider>& wall : _borderColliders) wall->SetEnabled(value);
}

void Lifebuoy::Selected(::Character character) {
  IsActive = false;
  _drift.Kill();
  _boxCollider->SetEnabled(false);
  // Set before Hitted, so that its listeners can read who took it.
  Character = character;
  Hitted(this);
}

void Lifebuoy::FreeSwim() {
  IsActive = true;
  _boxCollider->SetEnabled(true);
  const IVec2 drift{Random::Int(-1, 1), Random::Int(-1, 1)};
  _drift = Tween::Move(GetNode(), Vec2(GetNode()->Position()) + Vec2(drift), kDriftSeconds);
}

void ObjectSpawner::Init(int count) {
  for (int made = 0; made < count; ++made) CreateObject();
}

void ObjectSpawner::CreateObject() {
  // _count never goes down, so only the very first lifebuoy is put at OnePosition, and refills
  // land at random.
  const Vec3 place = _count++ == 0 ? OnePosition->Position() : _borders->GetRandomPosition();
  const Ref<Lifebuoy> lifebuoy = MakeCopyAt(_template, place, _parent);
  lifebuoy->SetImage(Random::Pick(_objects));
  lifebuoy->Hitted.Add(this, &ObjectSpawner::RemoveObject);
  _lifebuoys.push_back(lifebuoy);
}

void ObjectSpawner::RemoveObject(Ref<Lifebuoy> lifebuoy) {
  // A lifebuoy freed from a tail and taken again raises Hitted too, but it is no longer listed, so
  // it causes no second report or refill.
  if (std::erase(_lifebuoys, lifebuoy) == 0) return;
  if (_lifebuoys.empty()) CollectAllObjects();
  if (_isSpawn) CreateObject();
}

Ref<Lifebuoy> ObjectSpawner::GetNearestTransform(Vec3 point, float radius) const {
  return Nearest(point, [&](Vec3 offset) { return glm::length(offset) >= radius; });
}

Ref<Lifebuoy> ObjectSpawner::GetNearestTransform(Vec3 point, float radius, Vec2 direction, float angle) const {
  // For a unit direction this is a least distance along it, not a cosine: 0 gives -1, 180 gives 0
  // and 360 gives 1. So 180 accepts what is level or ahead, and 0 also what is up to one unit
  // behind.
  const float least_ahead = Clamp(angle, 0, 360) / 180 - 1;
  return Nearest(point, [&](Vec3 offset) {
    return glm::length(offset) <= radius && glm::dot(direction, Vec2(offset)) >= least_ahead;
  });
}

Ref<Lifebuoy> ObjectSpawner::Nearest(Vec3 point, const std::function<bool(Vec3)>& accepts) const {
  // Stays null if the pool is empty or nothing is accepted.
  Ref<Lifebuoy> nearest;
  float best = std::numeric_limits<float>::max();
  for (const Ref<Lifebuoy>& lifebuoy : _lifebuoys) {
    const Vec3 offset = lifebuoy->GetNode()->Position() - point;
    if (glm::length(offset) > best || !accepts(offset)) continue;
    best = glm::length(offset);
    nearest = lifebuoy;
  }
  return nearest;
}

}  // namespace VuvuZedu::Snake
