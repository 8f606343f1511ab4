/*
 * Makes the lasting service node and its overlay canvas when they are first asked for, and puts
 * copies of interface nodes on that canvas. The canvas is a child of the persistent node, so
 * asking for it also makes that node.
 */
#include "framework/agents/service_container.h"

#include "framework/ui/canvas_constructor.h"

namespace QEL {

Ref<Node> ServiceContainer::gameObject() {
  if (!_container) {
    _container = Node::Create("ServiceContainer");
    _container->Persist();
  }
  return _container;
}

Ref<Node> ServiceContainer::canvas() {
  constexpr int kOrder = 32766;
  if (!canvas_container) {
    canvas_container = CanvasConstructor::CreateCanvas("ServiceCanvas", CanvasSpace::overlay, kOrder)->GetNode();
    canvas_container->SetParent(gameObject(), Keep::LocalPose);
  }
  return canvas_container;
}

Ref<Node> ServiceContainer::InstantiateUI(Ref<Node> original, bool first) {
  const Ref<Node> copy = MakeCopy(original, canvas());
  if (first) copy->SetSiblingIndex(0);
  return copy;
}

// A null node is ignored; the container itself is refused with an error in the log.
void ServiceContainer::Destroy(Ref<Node> node, float delay) {
  if (!node) return;
  if (node == _container) return Log::Error("It is impossible to destroy a service container!");
  node->DestroyAfter(delay);
}

}  // namespace QEL
