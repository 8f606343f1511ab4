// A collider gives its node an outline in the plane, for fingers, queries, triggers and collisions. It follows the
// node's whole transform, mirroring included, and belongs to the nearest Body at or above the node, if there is one.
// Measures are in the node's units.
#pragma once

#include "engine/physics/convex.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace engine {

class Body;
struct Presence;

class Collider : public Component {
 public:
  AUTHORED(Collider, Component, _offset, _trigger, _friction, _bounciness);

  Collider();
  ~Collider() override;

  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset) { Change(_offset, offset); }
  // A trigger reports overlaps and stops nothing.
  bool IsTrigger() const { return _trigger; }
  void SetTrigger(bool trigger) { Change(_trigger, trigger); }
  float Friction() const { return _friction; }
  void SetFriction(float friction) { Change(_friction, friction); }
  // The share of the speed that a bounce keeps; the higher of the two colliders' counts.
  float Bounciness() const { return _bounciness; }
  void SetBounciness(float bounciness) { Change(_bounciness, bounciness); }

  Ref<Body> GetBody() const;
  // In the world, as the node stands now. Flattened by a scale of 0 in x or y, it has no shapes.
  std::vector<Convex> Shapes() const;
  Rect Bounds() const;
  Vec2 NearestPoint(Vec2 point) const;  // the point itself if it is inside
  // These two are false while it is switched off.
  bool Contains(Vec2 point) const;
  // Solid colliders touch as of the last physics step; a trigger is asked where it is now.
  bool IsTouching(const Ref<Collider>& other) const;

  void OnFieldsChanged() override;
  Presence& GetPresence() const { return *_presence; }  // for the engine

 protected:
  // From the collider's own coordinates, in which the offset is the origin, to the world.
  using Placement = glm::mat3x2;
  virtual void AddShapes(const Placement& placement, std::vector<Convex>& shapes) const = 0;

  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    OnFieldsChanged();
  }

 private:
  friend class Body;

  // Enters or leaves the world, as its own switch and its body's say.
  void Rejoin();

  void OnEnabled() final;
  void OnDisabled() final;
  void OnDestroyed() final;
  void OnAncestryChanged() final { Rejoin(); }
  void OnLayerChanged() final;
  void OnPoseChanged() final;

  Vec2 _offset;
  bool _trigger = false;
  float _friction = 0.4f;
  float _bounciness = 0;
  std::unique_ptr<Presence> _presence;
};

class BoxCollider : public Collider {
 public:
  AUTHORED(BoxCollider, Collider, _size);

  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { Change(_size, size); }

 private:
  void AddShapes(const Placement& placement, std::vector<Convex>& shapes) const override;

  Vec2 _size{1, 1};
};

// It stays round, and grows with the larger of the two scales.
class CircleCollider : public Collider {
 public:
  AUTHORED(CircleCollider, Collider, _radius);

  float Radius() const { return _radius; }
  void SetRadius(float radius) { Change(_radius, radius); }

 private:
  void AddShapes(const Placement& placement, std::vector<Convex>& shapes) const override;

  float _radius = 0.5f;
};

// It fills a box, lying along the longer side.
class CapsuleCollider : public Collider {
 public:
  AUTHORED(CapsuleCollider, Collider, _size);

  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { Change(_size, size); }

 private:
  void AddShapes(const Placement& placement, std::vector<Convex>& shapes) const override;

  Vec2 _size{1, 2};
};

// An open line through its points, solid from both sides. It needs two different points to be anything.
class EdgeCollider : public Collider {
 public:
  AUTHORED(EdgeCollider, Collider, _points, _radius);

  const std::vector<Vec2>& Points() const { return _points; }
  void SetPoints(const std::vector<Vec2>& points) { Change(_points, points); }
  // Half its thickness, in world units.
  float Radius() const { return _radius; }
  void SetRadius(float radius) { Change(_radius, radius); }

 private:
  void AddShapes(const Placement& placement, std::vector<Convex>& shapes) const override;

  std::vector<Vec2> _points;
  float _radius = 0;
};

// A filled outline, concave or not, in either winding: its own points, or else the traced outline of a picture,
// which then lies round the node's origin as a sprite of that picture would.
class PolygonCollider : public Collider {
 public:
  AUTHORED(PolygonCollider, Collider, _points, _picture);

  const std::vector<Vec2>& Points() const;
  void SetPoints(const std::vector<Vec2>& points) { Change(_points, points); }
  const Asset<Picture>& GetPicture() const { return _picture; }
  // Throws if the picture has no outline.
  void SetPicture(Asset<Picture> picture);

  void OnFieldsChanged() override;

 private:
  void OnCreated() override { RequireOutline(); }
  void RequireOutline() const;
  void AddShapes(const Placement& placement, std::vector<Convex>& shapes) const override;

  std::vector<Vec2> _points;
  Asset<Picture> _picture;
  mutable std::optional<std::vector<std::vector<Vec2>>> _pieces;
};

}  // namespace engine
