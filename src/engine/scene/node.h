// A node is a place in a scene's tree: a name, a pose, children, and the components that give it looks and behaviour.
// The engine owns all nodes; keep them by Ref. Lengths are in units, angles in degrees, and poses are in the world
// unless their name says Local.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/scene/layer.h"

namespace engine {

class Component;

// What stays as it is when a node gets another parent.
enum class Keep { WorldPose, LocalPose };
// Whether a search goes through inactive nodes.
enum class Inactive { Skip, Include };

namespace detail {
// The component as the wanted class or interface, or null.
using Cast = void* (*)(Component*);
template <class T>
void* CastTo(Component* component) {
  return dynamic_cast<T*>(component);
}
template <class T>
std::vector<Ref<T>> RefsTo(const std::vector<void*>& found) {
  std::vector<Ref<T>> refs;
  for (void* each : found) refs.emplace_back(static_cast<T*>(each));
  return refs;
}
}  // namespace detail

class Node final : public Authored {
 public:
  AUTHORED(Node, Authored);
  BINDABLE(Activate, Deactivate, ActivateIf, Destroy, DestroyAfter);

  // An empty active node; without a parent, at the top of the active scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});
  ~Node() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool HasTag(std::string_view tag) const { return _tag == tag; }
  Layer GetLayer() const { return _layer; }
  void SetLayer(Layer layer);
  std::string Path() const;  // "Menu/Play"
  // Counts up as nodes are made, and is never used twice.
  int64_t Serial() const { return _serial; }
  std::string DebugName() const override { return Path(); }

  // --- Life. Hooks run inside these calls; destruction waits for the end of the frame.
  void Activate() { ActivateIf(true); }
  void Deactivate() { ActivateIf(false); }
  void ActivateIf(bool active);
  bool IsSelfActive() const { return _self_active; }
  bool IsActive() const { return _active; }  // and so is everything above it
  void Destroy() { DestroyAfter(0); }
  void DestroyAfter(float seconds);
  // Moves it out of its scene, to live through scene changes.
  void Persist();
  // A template can be read and called, but no hook ever runs on it.
  bool IsTemplate() const;
  const std::string& SceneName() const;  // empty for persistent nodes and templates

  // --- Tree
  Ref<Node> Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
  Ref<Node> Top() const;
  // No parent means the top of its scene. The node becomes the last child.
  void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPose);
  bool IsWithin(const Ref<Node>& ancestor) const;  // or is that node
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Ref<Node> Child(int index) const;  // throws when there is none
  std::vector<Ref<Node>> Children() const;
  Ref<Node> FindChild(std::string_view path) const;  // "Arm/Hand", active or not
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // beyond the end is the end
  void MakeLastSibling() { SetSiblingIndex(_parent->ChildCount()); }
  // Parents before children, earlier siblings before later ones, over all scenes. Good until the tree changes.
  int TreeOrder() const;

  // --- Pose. A Vec2 leaves z as it is.
  Vec3 LocalPosition() const { return _position; }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }
  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
  void MoveBy(Vec3 offset) { SetPosition(Position() + offset); }
  void MoveBy(Vec2 offset) { MoveBy(Vec3(offset, 0)); }

  Quat LocalRotation() const { return _rotation; }
  void SetLocalRotation(Quat rotation);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 LocalAngles() const;
  void SetLocalAngles(Vec3 degrees);
  Vec3 Angles() const;
  void SetAngles(Vec3 degrees);
  void TurnBy(Vec3 degrees) { SetLocalRotation(_rotation * RotationFromAngles(degrees)); }  // about its own axes
  // The turn about z, which is all that flat things need.
  float Angle() const { return Angles().z; }
  void SetAngle(float degrees) { SetAngles({0, 0, degrees}); }
  float LocalAngle() const { return LocalAngles().z; }
  void SetLocalAngle(float degrees) { SetLocalAngles({0, 0, degrees}); }
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

  Vec3 LocalScale() const { return _scale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, _scale.z)); }
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
  Vec3 WorldScale() const;  // the product of the scales above it

  const Mat4& WorldMatrix() const {
    if (_pose_is_stale) RefreshPose();
    return _world;
  }
  Vec3 ToWorld(Vec3 local_point) const { return WorldMatrix() * Vec4(local_point, 1); }
  Vec3 ToWorld(Vec2 local_point) const { return ToWorld(Vec3(local_point, 0)); }
  // Along an axis of scale 0 the answer is 0.
  Vec3 ToLocal(Vec3 world_point) const;
  Vec3 ToLocal(Vec2 world_point) const { return ToLocal(Vec3(world_point, Position().z)); }
  // Differs whenever the world pose may differ: a cheap key for caches.
  uint32_t PoseVersion() const {
    WorldMatrix();
    return _pose_version;
  }

  // --- Components. T is a class, a base class or an interface; the first in tree order is given.
  template <class T>
  Ref<T> Get() const {
    return static_cast<T*>(First(detail::CastTo<T>, Reach::Here, Inactive::Include));
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return detail::RefsTo<T>(Every(detail::CastTo<T>, Reach::Here, Inactive::Include));
  }
  // On this node, whether active or not, and on those below it.
  template <class T>
  Ref<T> FindBelow(Inactive inactive = Inactive::Skip) const {
    return static_cast<T*>(First(detail::CastTo<T>, Reach::Below, inactive));
  }
  template <class T>
  std::vector<Ref<T>> FindAllBelow(Inactive inactive = Inactive::Skip) const {
    return detail::RefsTo<T>(Every(detail::CastTo<T>, Reach::Below, inactive));
  }
  // On this node and on those above it, nearest first.
  template <class T>
  Ref<T> FindAbove(Inactive inactive = Inactive::Skip) const {
    return static_cast<T*>(First(detail::CastTo<T>, Reach::Above, inactive));
  }
  template <class T>
  std::vector<Ref<T>> FindAllAbove(Inactive inactive = Inactive::Skip) const {
    return detail::RefsTo<T>(Every(detail::CastTo<T>, Reach::Above, inactive));
  }
  // On an active node, its created and enabled hooks run inside this call.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(component);
    return component;
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> component = Get<T>();
    return component ? component : Add<T>();
  }

  // For the engine's own walks, which call no game code on the way.
  std::span<Node* const> RawChildren() const { return _children; }
  std::span<Component* const> RawComponents() const { return _components; }

 private:
  friend class Component;
  friend class LifeCycle;
  friend class NodeBuilder;
  friend class World;

  enum class Reach { Here, Below, Above };

  // Without a parent it is the hidden root of a scene. It starts asleep: see LifeCycle::Wake.
  Node(std::string name, Node* parent);

  const Node& Root() const;
  void Attach(Component* component);
  void AttachAsleep(Component* component);
  void Unlink();
  void MoveUnder(Node& parent, Keep keep);
  void Tell(void (Component::*hook)(), const char* hook_name);
  void MarkPoseStale();
  void RefreshPose() const;
  bool Search(detail::Cast cast, Reach reach, Inactive inactive, bool first_only, std::vector<void*>& found) const;
  void* First(detail::Cast cast, Reach reach, Inactive inactive) const;
  std::vector<void*> Every(detail::Cast cast, Reach reach, Inactive inactive) const;

  mutable Mat4 _world;
  mutable uint32_t _pose_version = 0;
  mutable bool _pose_is_stale = true;
  bool _self_active = true, _active = false, _dying = false, _pose_is_watched = false;
  Layer _layer;
  Vec3 _position, _scale{1};
  Quat _rotation{1, 0, 0, 0};
  std::optional<Vec3> _exact_angles = Vec3();  // as they were set, free of rounding
  Node* _parent;
  std::vector<Node*> _children;         // owned
  std::vector<Component*> _components;  // owned
  int _tree_order = 0;
  int64_t _serial;
  std::string _name, _tag;
};

}  // namespace engine
