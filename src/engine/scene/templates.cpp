/*
 * Finds templates by name in the catalog, and copies the node behind any object, giving back the
 * copy's counterpart of that same object.
 */
#include "engine/scene/templates.h"

#include "engine/content/node_builder.h"

namespace engine {

Ref<Node> detail::FindTemplateNode(std::string_view name) {
  const ContentEntry* entry = Catalog::Find(kTemplateKind, name);
  return entry ? &NodeBuilder::Template(*entry) : nullptr;
}

Object* detail::CopyNodeOf(Object& original, Ref<Node> parent, const Vec3* position) {
  const auto* component = dynamic_cast<Component*>(&original);
  // An object that is neither component nor node makes this cast throw std::bad_cast.
  const Node& node = component ? component->RawNode() : dynamic_cast<Node&>(original);
  return NodeBuilder::Copy(node, parent.Get(), position).CopyOf(&original);
}

}  // namespace engine
