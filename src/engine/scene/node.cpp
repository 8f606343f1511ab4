/*
 * Keeps the tree of nodes, their poses and their components. A pose is stored relative to the
 * parent; the world matrix is worked out when asked for and kept until a change marks it and
 * everything below it stale. Creating, moving and reordering nodes mark the shared tree order
 * stale and end by telling the parent's components. Where a node is made, moved or switched on or
 * off, LifeCycle::Wake comes before that, so the parent hears of a settled tree.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/classes_made.h"
#include "engine/scene/component.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

int64_t g_last_serial = 0;
bool g_tree_order_is_stale = true;

// `value` with a scale taken out; `fallback` along an axis on which the scale has left nothing.
Vec3 Unscaled(Vec3 value, Vec3 scale, Vec3 fallback = {}) {
  constexpr float kVanished = 1e-9f;
  for (int axis = 0; axis < 3; ++axis) {
    // Each axis is judged alone: a scale of 2 takes 6 to 3, a scale of 0 gives the fallback
    // instead of a division by zero.
    value[axis] = std::abs(scale[axis]) < kVanished ? fallback[axis] : value[axis] / scale[axis];
  }
  return value;
}

// A rotation as it looks under a parent whose negative scales mirror it.
Quat Mirrored(Quat q, Vec3 scale) {
  // Under a scale of (-1, 1, 1) y and z change sign, so 30 degrees about z become -30. With no
  // scale at 0, doing this twice gives the rotation back, which SetRotation relies on.
  const float x = SignOf(scale.x), y = SignOf(scale.y), z = SignOf(scale.z);
  return {q.w, q.x * y * z, q.y * x * z, q.z * x * y};
}

// Neither turned nor mirrored: its children's angles are their world angles.
bool IsUpright(const Node& node) {
  return node.Rotation() == Quat(1, 0, 0, 0) && glm::all(glm::greaterThanEqual(node.WorldScale(), Vec3()));
}

// Where a component of one class stands as a T: dynamic_cast finds it by comparing the names of classes as text, which
// a search over many nodes, one class after another, feels; the answer is the same for every component of a class.
class CastsMade {
 public:
  void* Cast(detail::Cast cast, Component* component) {
    // Only the first component of a class pays for the cast; what is kept is the distance in bytes
    // from the Component to the match.
    const auto [known, is_new] = _offsets.try_emplace({cast, &typeid(*component)});
    if (is_new) {
      void* const match = cast(component);
      known->second = match ? static_cast<char*>(match) - reinterpret_cast<char*>(component) : kNoMatch;
    }
    return known->second == kNoMatch ? nullptr : reinterpret_cast<char*>(component) + known->second;
  }

 private:
  // Zero is a real distance, so a miss needs a value of its own.
  static constexpr std::ptrdiff_t kNoMatch = PTRDIFF_MIN;
  using Key = std::pair<detail::Cast, const std::type_info*>;
  struct Hash {
    size_t operator()(const Key& key) const {
      return std::hash<const void*>()(reinterpret_cast<const void*>(key.first)) * 31 ^
             std::hash<const void*>()(key.second);
    }
  };
  std::unordered_map<Key, std::ptrdiff_t, Hash> _offsets;
};

CastsMade g_casts;

}  // namespace

REGISTER(Node);

Node::Node(std::string name, Node* parent) : _parent(parent), _serial(++g_last_serial), _name(std::move(name)) {
  if (parent) parent->_children.push_back(this);
  g_tree_order_is_stale = true;
}

// Children go first, each with its own subtree, then the components. The entry in the parent's
// list is left; taking it out is Unlink's part.
Node::~Node() {
  for (const Node* child : _children) delete child;
  for (const Component* component : _components) delete component;
}

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  auto* node = new Node(std::move(name), parent ? parent.Get() : &World::ActiveRoot());
  LifeCycle::Wake(*node);
  node->_parent->Tell(&Component::OnChildrenChanged, "OnChildrenChanged");
  return node;
}

void Node::SetLayer(Layer layer) {
  if (std::exchange(_layer, layer) != layer) Tell(&Component::OnLayerChanged, "OnLayerChanged");
}

std::string Node::Path() const { return Parent() ? _parent->Path() + '/' + _name : _name; }

// Setting the same value again runs no hooks. A parent is required, so this is not for hidden
// roots.
void Node::ActivateIf(bool active) {
  if (std::exchange(_self_active, active) == active) return;
  LifeCycle::Wake(*this);
  _parent->Tell(&Component::OnChildrenChanged, "OnChildrenChanged");
}

void Node::DestroyAfter(float seconds) {
  if (IsTemplate()) return Log::Error("'{}' is a template and cannot be destroyed; destroy its copy", Path());
  LifeCycle::Doom(*this, seconds);
}

void Node::Persist() { MoveUnder(World::PersistentRoot(), Keep::WorldPose); }

const Node& Node::Root() const { return _parent ? _parent->Root() : *this; }

// World::TemplateRoot clears this flag on its root, while the roots of scenes and of persistent
// nodes keep it set.
bool Node::IsTemplate() const { return !Root()._self_active; }

const std::string& Node::SceneName() const { return Root()._name; }

Ref<Node> Node::Top() const { return Parent() ? _parent->Top() : const_cast<Node*>(this); }

void Node::SetParent(Ref<Node> parent, Keep keep) {
  // IsWithin is also true for the node itself. A node below itself would form a ring, and walks up
  // such as Root() would never end.
  if (parent && parent->IsWithin(this)) return Log::Error("'{}' cannot become a child of itself", Path());
  MoveUnder(parent ? *parent : const_cast<Node&>(Root()), keep);
}

void Node::MoveUnder(Node& parent, Keep keep) {
  if (_dying || &parent == _parent) return;
  if (IsTemplate()) return Log::Error("'{}' is a template and cannot be moved; move its copy", Path());
  // Read before the old parent is unlinked, since all three are worked out through _parent.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  Node& former = *_parent;
  Unlink();
  _parent = &parent;
  parent._children.push_back(this);
  MarkPoseStale();
  if (keep == Keep::WorldPose) {
    // A world scale of 6 under a parent of scale 2 becomes 3; on an axis where the parent has 0,
    // the local scale stays.
    SetLocalScale(Unscaled(scale, parent.WorldScale(), _scale));
    // Between two upright parents the local rotation already is the world rotation. Leaving it
    // alone avoids rounding and keeps _exact_angles, which SetLocalRotation would clear.
    if (!IsUpright(former) || !IsUpright(parent)) SetRotation(rotation);
    SetLocalPosition(parent.ToLocal(position));
  }
  LifeCycle::Wake(*this);
  // The list is complete before the first hook runs, so hooks may change the tree without
  // upsetting this loop.
  for (const Ref<Component>& component : FindAllBelow<Component>(Inactive::Include)) {
    if (component->_created) Guarded(component, "OnAncestryChanged", [&] { component->OnAncestryChanged(); });
  }
  former.Tell(&Component::OnChildrenChanged, "OnChildrenChanged");
  parent.Tell(&Component::OnChildrenChanged, "OnChildrenChanged");
}

// Leaves _parent as it is: SetSiblingIndex goes on using it, and MoveUnder replaces it.
void Node::Unlink() {
  if (_parent) std::erase(_parent->_children, this);
  g_tree_order_is_stale = true;
}

void Node::Tell(void (Component::*hook)(), const char* hook_name) {
  for (size_t i = 0; i < _components.size(); ++i) {  // by index: a hook may add one
    Component* component = _components[i];
    if (component->_created) Guarded(component, hook_name, [&] { (component->*hook)(); });
  }
}

bool Node::IsWithin(const Ref<Node>& ancestor) const {
  return this == ancestor.Get() || (_parent && _parent->IsWithin(ancestor));
}

Ref<Node> Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("'{}' has no child {}", Path(), index));
  return _children[index];
}

std::vector<Ref<Node>> Node::Children() const { return {_children.begin(), _children.end()}; }

Ref<Node> Node::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Node* child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    // A dead end does not stop the search: of two children named Arm, the second is tried for
    // "Arm/Hand" when the first has no Hand.
    if (const Ref<Node> found = slash == path.npos ? child : child->FindChild(path.substr(slash + 1))) return found;
  }
  return {};
}

int Node::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void Node::SetSiblingIndex(int index) {
  // Taken out first, so the index counts among the others: of A, B, C, moving A to 1 gives B, A,
  // C, and to 3, clamped to 2, gives B, C, A.
  Unlink();
  _parent->_children.insert(_parent->_children.begin() + Clamp(index, 0, _parent->ChildCount()), this);
  _parent->Tell(&Component::OnChildrenChanged, "OnChildrenChanged");
}

// The first call after a change numbers all nodes under World::Roots, depth first; later calls
// only read. Templates are not among them.
int Node::TreeOrder() const {
  if (std::exchange(g_tree_order_is_stale, false)) {
    int next = 0;
    const auto number = [&next](const auto& self, Node& node) -> void {
      node._tree_order = next++;
      for (Node* child : node._children) self(self, *child);
    };
    for (Node* root : World::Roots()) number(number, *root);
  }
  return _tree_order;
}

// RefreshPose refreshes the parent first, so a fresh node has fresh ancestors and a stale one has
// nothing fresh below it. Watchers thus hear of the first change only, until the pose is read
// again.
void Node::MarkPoseStale() {
  if (std::exchange(_pose_is_stale, true)) return;  // then so is everything below
  for (Node* child : _children) child->MarkPoseStale();
  if (!_pose_is_watched) return;
  for (Component* component : _components) component->OnPoseChanged();
}

void Node::RefreshPose() const {
  const glm::mat3 turn = glm::mat3_cast(_rotation);
  // Scale comes first, then rotation, position and the parent: a local x of 3 under an unturned
  // parent at 10 with scale 2 ends at 16.
  const Mat4 local(Vec4(turn[0] * _scale.x, 0), Vec4(turn[1] * _scale.y, 0), Vec4(turn[2] * _scale.z, 0),
                   Vec4(_position, 1));
  _world = _parent ? _parent->WorldMatrix() * local : local;
  _pose_is_stale = false;
  ++_pose_version;
}

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(_position, position) != position) MarkPoseStale();
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(_parent->ToLocal(position)); }

void Node::SetLocalRotation(Quat rotation) {
  if (rotation == _rotation) return;
  _rotation = glm::normalize(rotation);
  _exact_angles.reset();
  MarkPoseStale();
}

Quat Node::Rotation() const {
  return _parent ? _parent->Rotation() * Mirrored(_rotation, _parent->WorldScale()) : _rotation;
}

void Node::SetRotation(Quat rotation) {
  // Undoes Rotation() step by step: first the parent's turn, then the mirroring, which is its own
  // inverse.
  SetLocalRotation(Mirrored(glm::conjugate(_parent->Rotation()) * rotation, _parent->WorldScale()));
}

Vec3 Node::LocalAngles() const { return _exact_angles ? *_exact_angles : AnglesOf(_rotation); }

void Node::SetLocalAngles(Vec3 degrees) {
  // Has to come before the angles are stored, since it clears _exact_angles.
  SetLocalRotation(RotationFromAngles(degrees));
  // With a turn about x there are two ways to name a rotation, and reading back must always give the same.
  if (degrees.x == 0)
    _exact_angles = Vec3(0, std::fmod(Wrap(degrees.y, 360), 360), std::fmod(Wrap(degrees.z, 360), 360));
}

Vec3 Node::Angles() const { return IsUpright(*_parent) ? LocalAngles() : AnglesOf(Rotation()); }

void Node::SetAngles(Vec3 degrees) {
  IsUpright(*_parent) ? SetLocalAngles(degrees) : SetRotation(RotationFromAngles(degrees));
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(_scale, scale) != scale) MarkPoseStale();
}

Vec3 Node::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

// Works down from the root level by level instead of inverting the matrix, which a scale of 0
// would rule out. For an unturned top node at 10 with scale 2, 16 gives 3.
Vec3 Node::ToLocal(Vec3 world_point) const {
  if (!_parent) return world_point;
  return Unscaled(glm::conjugate(_rotation) * (_parent->ToLocal(world_point) - _position), _scale);
}

namespace {

std::unordered_set<const ClassInfo*>& MadeClasses() {
  static auto& made = *new std::unordered_set<const ClassInfo*>;
  return made;
}

}  // namespace

const std::unordered_set<const ClassInfo*>& ClassesMade() { return MadeClasses(); }

// Runs no hooks; Attach adds that through LifeCycle::Sync. Searches find a node's components in
// the order they were added here.
void Node::AttachAsleep(Component* component) {
  MadeClasses().insert(&component->Class());
  component->_node = this;
  _components.push_back(component);
}

void Node::Attach(Component* component) {
  AttachAsleep(component);
  LifeCycle::Sync(*component);
}

// True once there is no need to search on.
bool Node::Search(detail::Cast cast, Reach reach, Inactive inactive, bool first_only, std::vector<void*>& found) const {
  // The starting node's own components count even when it is inactive; the filter applies from the
  // next node on.
  for (Component* component : _components) {
    if (void* match = g_casts.Cast(cast, component)) {
      found.push_back(match);
      if (first_only) return true;
    }
  }
  const auto search = [&](const Node* next) {
    return (next->_self_active || inactive == Inactive::Include) &&
           next->Search(cast, reach, inactive, first_only, found);
  };
  if (reach == Reach::Below) return std::ranges::any_of(_children, search);
  if (reach == Reach::Here) return false;
  // An inactive ancestor is stepped over and the climb goes on, whereas on the way down it shuts
  // out its whole subtree.
  const Node* above = _parent;
  while (above && !above->_self_active && inactive == Inactive::Skip) above = above->_parent;
  return above && search(above);
}

// The list is shared between calls, so it serves one search at a time; only the pointer found
// leaves this method.
void* Node::First(detail::Cast cast, Reach reach, Inactive inactive) const {
  static auto& found = *new std::vector<void*>;  // spares this hot call an allocation
  found.clear();
  return Search(cast, reach, inactive, true, found) ? found.front() : nullptr;
}

std::vector<void*> Node::Every(detail::Cast cast, Reach reach, Inactive inactive) const {
  std::vector<void*> found;
  Search(cast, reach, inactive, false, found);
  return found;
}

}  // namespace engine
