/*
 * Builds nodes in two passes: MakeNode hangs nodes and sleeping components into the tree and notes
 * each component with its data in `_unread`, then ReadFields fills their fields. `_unread` points
 * into the expanded data, so that data has to stay alive and unmoved until the last reader is
 * done. Copy keeps the same order for existing nodes: CopyTree makes the whole copy, the fields
 * follow through the CopyMap, and only then is the copy woken.
 */
#include "engine/content/node_builder.h"

#include "engine/core/log.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::set<const ClassInfo*> g_classes_built;

}  // namespace

void NodeBuilder::Build(const Data& nodes, Node& root) {
  try {
    // Kept in a member because `_unread` points into it and Check still asks for positions there
    // after Build. If expansion fails, nothing is built at all.
    _expanded = ExpandNodes(nodes);
  } catch (const DataError& error) {
    return Report(error);
  }
  for (const Data& description : _expanded) MakeNode(description, root);
  ReadFields();
}

void NodeBuilder::Check(const Data& nodes) {
  Node root("", nullptr);
  root._self_active = false;
  Build(nodes, root);
  for (const auto& [component, fields] : _unread) {
    try {
      component->CheckAuthoring();
    } catch (const DataError& error) {
      // An error that knows no position of its own gets that of the component's data.
      Report(error.HasOrigin() ? error : DataError(fields->Where(), error.what()));
    } catch (const std::exception& error) {
      Report(DataError(fields->Where(), fmt::format("{}: {}", component->DebugName(), error.what())));
    }
  }
}

Node& NodeBuilder::Template(const ContentEntry& entry) {
  static auto& templates = *new std::map<const ContentEntry*, Node*>;
  Node*& node = templates[&entry];
  // The reference into the map stays valid while nested calls add other templates. If
  // ExpandTemplate throws, the entry stays null and the next call tries again.
  if (node) return *node;
  const Data description = ExpandTemplate(entry);
  NodeBuilder builder;
  node = &builder.MakeNode(description, World::TemplateRoot());  // known before it is read: it may refer to itself
  builder.ReadFields();
  return *node;
}

std::set<std::string> NodeBuilder::ClassesBuilt() {
  std::set<std::string> names;
  for (const ClassInfo* info : g_classes_built) names.insert(info->name);
  return names;
}

void NodeBuilder::Report(const DataError& error) { Log::Error("{}", error.what()); }

Node& NodeBuilder::MakeNode(const Data& description, Node& parent) {
  Node& node = *new Node(description["node"].AsText(), &parent);
  // A node is noted before its children, which gives `_made` its tree order. The keys of
  // `_by_name` are views of the nodes' names, so a name must not change while the builder is in
  // use.
  _made.push_back(&node);
  _by_name.emplace(node._name, &node);
  for (const auto& [key, value] : description.Members()) {
    // Caught for each key, so a bad one costs only itself and the node keeps the rest.
    try {
      ReadKey(node, key, value);
    } catch (const DataError& error) {
      Report(error);
    }
  }
  for (const Data& child : description["children"].Items()) MakeNode(child, node);
  return node;
}

void NodeBuilder::ReadKey(Node& node, const std::string& key, const Data& value) {
  if (key == "node" || key == "children") return;
  if (key == "at") return node.SetLocalPosition(ReadAuthored<Vec3>(value));
  // A bare number turns about z: 90 means (0, 0, 90).
  if (key == "rotation")
    return node.SetLocalAngles(value.IsNumber() ? Vec3(0, 0, value.Float()) : ReadAuthored<Vec3>(value));
  // Starts from 1, so [2, 3] gives (2, 3, 1) and does not flatten z.
  if (key == "scale") return node.SetLocalScale(ReadAuthored(value, Vec3(1)));
  if (key == "active") return void(node._self_active = value.Bool());
  if (key == "tag") return node.SetTag(value.Text());
  if (key == "layer") return node.SetLayer(ReadAuthored<Layer>(value));

  // "BoxCollider#2" is a second component of one class.
  const ClassInfo& info = ClassInfo::Resolve(std::string_view(key).substr(0, key.find('#')), value.Where());
  if (!info.IsA(Component::StaticClass()) || !info.create)
    value.Fail(fmt::format("{} is no component that can be made", info.name));
  // Read before create(), so that a bad value throws while there is no component yet. Without the
  // key the component is enabled.
  const bool enabled = !value.Find("enabled") || value["enabled"].Bool();
  auto* component = static_cast<Component*>(info.create());
  component->_is_enabled = enabled;
  node.AttachAsleep(component);
  _unread.push_back({component, &value});
  g_classes_built.insert(&info);
}

void NodeBuilder::ReadFields() {
  for (const auto& [component, fields] : _unread) {
    // Relative paths and `$` names are looked up from this node. `_unread` is not emptied here,
    // since Check walks it afterwards.
    _current = component->_node;
    component->AuthoredFields().Read(*fields, *this, "enabled");
  }
}

CopyMap NodeBuilder::Copy(const Node& original, Node* parent, const Vec3* position) {
  CopyMap copies;
  std::vector<std::pair<Component*, Component*>> components;
  // Made apart and hung in afterwards, since the parent may lie inside the original.
  Node& copy = CopyTree(original, nullptr, copies, components);
  // Waits until all copies exist, so that a reference to any node or component in the tree can be
  // led to its copy.
  for (const auto& [from, to] : components) to->AuthoredFields().CopyFrom(from->AuthoredFields(), copies);
  copy._parent = parent ? parent : &World::ActiveRoot();
  copy._parent->_children.push_back(&copy);
  copy.MarkPoseStale();
  if (position) copy.SetPosition(*position);
  LifeCycle::Wake(copy);
  copy._parent->Tell(&Component::OnChildrenChanged, "OnChildrenChanged");
  return copies;
}

Node& NodeBuilder::CopyTree(const Node& original, Node* parent, CopyMap& copies,
                            std::vector<std::pair<Component*, Component*>>& components) {
  Node& copy = *new Node(original._name, parent);
  copy._tag = original._tag;
  copy._layer = original._layer;
  copy._self_active = original._self_active;
  copy._position = original._position;
  copy._rotation = original._rotation;
  copy._exact_angles = original._exact_angles;
  copy._scale = original._scale;
  copies.Add(&original, &copy);
  for (Component* from : original._components) {
    const ClassInfo& info = from->Class();
    // A class without AUTHORED reports the ClassInfo of its base, and create() would then make a
    // base object instead. Such a component is left out and the rest is still copied.
    if (info.type != typeid(*from) || !info.create) {
      Log::Error("{} cannot be copied: it needs AUTHORED and a default constructor", from->DebugName());
      continue;
    }
    auto* to = static_cast<Component*>(info.create());
    to->_is_enabled = from->_is_enabled;
    copy.AttachAsleep(to);
    copies.Add(from, to);
    components.emplace_back(from, to);
  }
  for (const Node* child : original._children) CopyTree(*child, &copy, copies, components);
  return copy;
}

}  // namespace engine
