// How a path in content finds its node:
//   .  ./Arm/Hand  ../Door   from the node that the field stands on
//   /Room/Door               from the top of the scene
//   $Door  $Room/Door        the nearest node of that name: below this one, else below its parent, and so on up
//   $                        the nearest node that has what the field wants
//   ./*  $Room/**  /**       for lists: the children, or all below, that have it
//   hub/lounger              anything else is a template
// and ":Class" at the end chooses among a node's components.
#include "engine/content/node_builder.h"
#include "engine/core/text.h"

namespace engine {
namespace {

struct Target {
  std::string_view path, class_name;

  explicit Target(std::string_view text) : path(text.substr(0, text.find(':'))) {
    if (path.size() < text.size()) class_name = text.substr(path.size() + 1);
  }

  bool Allows(const Authored& object) const {
    for (const ClassInfo* info = &object.Class(); info; info = info->base) {
      if (class_name.empty() || info->IsCalled(class_name)) return true;
    }
    return false;
  }

  // The node's first component that suits, or else the node itself if that does.
  template <class Suits>
  Authored* PickFrom(Node& node, Suits suits) const {
    for (Component* component : node.RawComponents()) {
      if (suits(*component) && Allows(*component)) return component;
    }
    return suits(node) && Allows(node) ? &node : nullptr;
  }
};

void CollectBelow(const Node& node, bool deep, const std::function<bool(Node&)>& fits, std::vector<Node*>& found) {
  for (Node* child : node.RawChildren()) {
    if (fits(*child)) found.push_back(child);
    if (deep) CollectBelow(*child, deep, fits, found);
  }
}

}  // namespace

Node* NodeBuilder::Nearest(std::string_view name, const std::function<bool(Node&)>& fits) const {
  std::vector<Node*> candidates;
  if (name.empty())
    std::ranges::copy_if(_made, std::back_inserter(candidates), [&](Node* node) { return fits(*node); });
  for (auto [it, end] = _by_name.equal_range(name); it != end; ++it) candidates.push_back(it->second);
  for (Node* scope = _current; scope; scope = scope->_parent) {
    for (Node* candidate : candidates) {
      if (candidate->IsWithin(scope)) return candidate;
    }
  }
  return nullptr;
}

std::vector<Node*> NodeBuilder::Follow(const Data& at, std::string_view path, const std::function<bool(Node&)>& fits) {
  if (path.empty()) at.Fail("an empty path; write null for nothing");
  const bool from_top = path.starts_with('/');
  if (!ContainsText(".$/", path.substr(0, 1)) || (from_top && Catalog::Find(kTemplateKind, path.substr(1)))) {
    Data name(path);
    name.SetOrigin(at.Where());
    return {&Template(Catalog::Resolve(kTemplateKind, name))};
  }
  if (!_current) at.Fail(fmt::format("there is no template '{}', and an asset cannot refer into a scene", path));

  Node* node = from_top ? const_cast<Node*>(&_current->Root()) : _current;
  for (const std::string_view step : Split(path, '/')) {
    if (step == "*" || step == "**") {
      std::vector<Node*> found;
      CollectBelow(*node, step == "**", fits, found);
      if (found.empty()) at.Fail(fmt::format("nothing at '{}' suits this field", path));
      return found;
    }
    if (step.starts_with('$')) {
      node = Nearest(step.substr(1), fits);
    } else if (step == "..") {
      node = node->_parent;
    } else if (step != "." && !step.empty()) {
      node = node->FindChild(step).Get();
    }
    if (!node)
      at.Fail(fmt::format("'{}' leads nowhere from '{}': nothing found for '{}'", path, _current->Path(), step));
  }
  if (!node->_parent) at.Fail(fmt::format("'{}' leads above the top of the scene", path));
  return {node};
}

std::vector<Object*> NodeBuilder::Resolve(const Data& path, const RefKind& kind) {
  const Target target(path.Text());
  const auto pick = [&](Node& node) {
    return target.PickFrom(node, [&](Authored& object) { return kind.accepts(&object); });
  };
  std::vector<Object*> found;
  for (Node* node : Follow(path, target.path, pick)) {
    if (!found.emplace_back(pick(*node))) {
      path.Fail(fmt::format("'{}' has no {}", node->Path(), Replaced(TypeName(kind.pointer_type), "*", "")));
    }
  }
  return found;
}

std::pair<Object*, const Method*> NodeBuilder::ResolveMethod(const Data& call) {
  const std::string_view text = call.Text();
  const size_t dot = text.rfind('.');
  const std::string_view name = text.substr(dot + 1);
  const Target target(dot == text.npos ? "." : text.substr(0, dot));
  const auto pick = [&](Node& node) {
    return target.PickFrom(node, [&](Authored& object) { return object.Class().FindMethod(name); });
  };
  const std::vector<Node*> nodes = Follow(call, target.path, pick);
  if (nodes.size() != 1) call.Fail("a call goes to one node");
  Authored* object = pick(*nodes.front());
  if (!object) call.Fail(fmt::format("nothing on '{}' has a BINDABLE method {}", nodes.front()->Path(), name));
  return {object, object->Class().FindMethod(name)};
}

}  // namespace engine
