// The pool of the Snake game: its rectangle, its walls, and the lifebuoys that float in it.
#pragma once

#include "engine/animation/tween/tween.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/sprite.h"
#include "model/character.h"

namespace VuvuZedu::Snake {

class Borders : public DataAsset {
 public:
  AUTHORED(Borders, DataAsset, _minX, _maxX, _minY, _maxY, _offset);

  Vec3 GetRandomPosition() const;  // clear of the walls
  // The nearest point of the pool, and the nearest that is clear of the walls.
  Vec2 CheckBorders(Vec2 point) const { return Within(point, 0); }
  Vec2 CheckBordersWithOffset(Vec2 point) const { return Within(point, _offset); }

 private:
  Vec2 Within(Vec2 point, float margin) const;

  float _minX = 0, _maxX = 0, _minY = 0, _maxY = 0, _offset = 1.5f;
};

class BordersActivator : public Component {
 public:
  AUTHORED(BordersActivator, Component, _borderColliders);

  void Activate(bool value);

 private:
  void OnCreated() override { Activate(false); }

  std::vector<Ref<Collider>> _borderColliders;
};

class Lifebuoy : public Component {
 public:
  AUTHORED(Lifebuoy, Component, _spriteRenderer, _boxCollider, _spriteInMiniMap, IsActive);

  void Selected(::Character character);
  void FreeSwim();
  void SetImage(Asset<Picture> sprite) { _spriteRenderer->picture = sprite; }
  void SetColor(Color color) { _spriteInMiniMap->color = color; }

  Event<Ref<Lifebuoy>> Hitted;
  bool IsActive = true;     // it floats free
  ::Character Character{};  // who took it last

 private:
  Ref<Sprite> _spriteRenderer, _spriteInMiniMap;
  Ref<Collider> _boxCollider;
  Tween _drift;
};

// Keeps the lifebuoys that nobody has taken yet. One freed from a tail is not among them.
class ObjectSpawner : public Component {
 public:
  AUTHORED(ObjectSpawner, Component, _borders, _parent, _template, _objects, OnePosition);

  void Init(int count);
  void CreateObject();
  void RemoveObject(Ref<Lifebuoy> lifebuoy);
  void IsNeedSwpawn(bool spawn) { _isSpawn = spawn; }

  // The nearest that is at least `radius` away.
  Ref<Lifebuoy> GetNearestTransform(Vec3 point, float radius) const;
  // The nearest within `radius` that does not lie too far back along `direction`.
  Ref<Lifebuoy> GetNearestTransform(Vec3 point, float radius, Vec2 direction, float angle) const;

  Event<> CollectAllObjects;
  Ref<Node> OnePosition;  // of the first lifebuoy

 private:
  Ref<Lifebuoy> Nearest(Vec3 point, const std::function<bool(Vec3 offset)>& accepts) const;

  Asset<Borders> _borders;
  Ref<Node> _parent;
  Ref<Lifebuoy> _template;
  std::vector<Asset<Picture>> _objects;
  int _count = 0;
  bool _isSpawn = false;
  std::vector<Ref<Lifebuoy>> _lifebuoys;
};

}  // namespace VuvuZedu::Snake
