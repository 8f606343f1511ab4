// Templates, and copies of them or of any other node.
#pragma once

#include "engine/scene/component.h"

namespace engine {

namespace detail {
Ref<Node> FindTemplateNode(std::string_view name);
Object* CopyNodeOf(Object& original, Ref<Node> parent, const Vec3* position);
}  // namespace detail

// A template by its full name, or its component T. A missing one gives none, quietly. It stays loaded for the run.
template <class T = Node>
Ref<T> FindTemplate(std::string_view name) {
  const Ref<Node> node = detail::FindTemplateNode(name);
  if constexpr (std::is_same_v<T, Node>) {
    return node;
  } else {
    return node ? node->Get<T>() : nullptr;
  }
}

// Copies a node, or the node of a component, with its local pose and all below it, and gives the same kind of thing
// back. Authored fields are copied, and references into the original point into the copy. Created and enabled hooks
// run inside the call, unless the copy is inactive. Without a parent it goes to the top of the active scene.
template <class T>
Ref<T> MakeCopy(const Ref<T>& original, Ref<Node> parent = {}) {
  return dynamic_cast<T*>(detail::CopyNodeOf(dynamic_cast<Object&>(*original), parent, nullptr));
}

// The same, standing at a world position by the time its hooks run.
template <class T>
Ref<T> MakeCopyAt(const Ref<T>& original, Vec3 position, Ref<Node> parent = {}) {
  return dynamic_cast<T*>(detail::CopyNodeOf(dynamic_cast<Object&>(*original), parent, &position));
}

}  // namespace engine
