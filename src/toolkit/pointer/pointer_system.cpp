/*
 * Casts once a frame and hands the same hits, with the raycaster's choice of finger reader, to the
 * handlers in list order, which turn them into calls on the receivers found on those nodes. The
 * press and release handler keeps nothing between frames, while the enter and exit handler
 * remembers the nodes it has entered. Initialize has to run before the first OnFrame, which uses
 * the raycaster without testing it.
 */
#include "toolkit/pointer/pointer_system.h"

#include "engine/input/input.h"
#include "engine/render/sorting.h"
#include "toolkit/shortcuts/camera_extensions.h"

namespace Game::Scripts::PointerSystem {
namespace {

Hits UnderPointer(Ref<Camera> camera) {
  Hits nodes;
  // One entry for each hit, with no merging: a node hit through two colliders stands here twice
  // and hears a press twice.
  for (const CastHit& hit : Extensions::CameraExtensions::GetRaycastHits2DMousePosition(camera))
    nodes.push_back(hit.collider->GetNode());
  return nodes;
}

template <class Receiver>
void Tell(const Ref<Node>& node, void (Receiver::*call)()) {
  if (!node) return;
  for (const Ref<Receiver>& receiver : node->GetAll<Receiver>()) (*receiver.*call)();
}

}  // namespace

REGISTER(PointerSystem);
REGISTER(PointerSystemAwakeInitializer);
REGISTER(CameraMousePositionRaycaster);
REGISTER(CameraMousePositionRaycasterHighestSortingGroupOrder);
REGISTER(PointerDownPointerUpRaycastHitsHandler);
REGISTER(PointerEnterPointerExitRaycastHitsHandler);
REGISTER(PointerEventRelay);

void PointerSystem::Initialize(Ref<IRaycaster> raycaster, std::vector<Ref<IRaycastHitsHandler>> handlers) {
  _raycaster = raycaster;
  _raycastHitsHandlers = std::move(handlers);
}

void PointerSystem::OnFrame() {
  const Hits hits = _raycaster->GetRaycastHits();
  for (const Ref<IRaycastHitsHandler>& handler : _raycastHitsHandlers) handler->Handle(hits, _raycaster->FingersOf());
}

void PointerSystemAwakeInitializer::OnCreated() {
  Get<PointerSystem>()->Initialize(Get<IRaycaster>(), GetNode()->GetAll<IRaycastHitsHandler>());
}

Hits CameraMousePositionRaycaster::GetRaycastHits() {
  return !CastOverUI && Input::PointerOverUi() ? Hits() : UnderPointer(RaycastCamera);
}

Hits CameraMousePositionRaycasterHighestSortingGroupOrder::GetRaycastHits() {
  const Hits hits = UnderPointer(RaycastCamera);
  Ref<SortGroup> best;
  for (const Ref<Node>& node : hits) {
    const Ref<SortGroup> group = node->Get<SortGroup>();
    // Layer 1 with order 5 keeps its place against layer 2 with order 3, as 3 > 5 fails. On a tie
    // the earlier hit stays. Nodes without a group count only when no hit has one, and then all
    // hits are returned.
    if (group && (!best || (group->sorting_layer >= best->sorting_layer && group->order > best->order))) best = group;
  }
  return best ? Hits{best->GetNode()} : hits;
}

void PointerDownPointerUpRaycastHitsHandler::Handle(const Hits& raycastHits, Input::Reader fingers) {
  for (const Ref<Node>& node : raycastHits) {
    if (Input::PointerPressed(fingers)) Tell(node, &IPointerDown::OnPointerDown);
    if (Input::PointerReleased(fingers)) Tell(node, &IPointerUp::OnPointerUp);
  }
}

void PointerEnterPointerExitRaycastHitsHandler::Handle(const Hits& raycastHits, Input::Reader fingers) {
  // Without a finger on the screen the pointer only marks where the last one lifted: what lies there, or comes to lie
  // there, is not entered.
  const Hits none;
  const Hits& hits = Input::PointerHeld(fingers) || Input::PointerPressed(fingers) ? raycastHits : none;
  // New nodes are entered before old ones are left, so a finger sliding from one node to another
  // raises the enter first. The count also lets a node that is listed twice enter once.
  for (const Ref<Node>& node : hits) {
    if (std::ranges::count(_enteredPointers, node) == 0)
      Tell(_enteredPointers.emplace_back(node), &IPointerEnter::OnPointerEnter);
  }
  // With the empty list put in place of the hits, this leaves every entered node at once.
  std::erase_if(_enteredPointers, [&](const Ref<Node>& node) {
    const bool left = std::ranges::count(hits, node) == 0;
    if (left) Tell(node, &IPointerExit::OnPointerExit);
    return left;
  });
}

}  // namespace Game::Scripts::PointerSystem
