/*
 * Keeps the lists by which components get their hooks and by which nodes and components are
 * destroyed. A change of activity enters through Wake, which spreads the flags down the tree and
 * hands the touched components to Sync. Sync runs the hooks of the change and enlists what became
 * live. A pass calls one hook on its listed components, then prunes the list. Doom merely queues;
 * DestroyDoomed ends what is due, again by way of Sync, and only then frees it.
 */
#include "engine/scene/life_cycle.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct DoomedNode {
  Ref<Node> node;
  double due;
};

std::vector<Ref<Component>> g_awaiting_first_frame;
// In the order of enabling. A component leaves a list when a pass finds it disabled, or without that hook.
std::array<std::vector<Ref<Component>>, LifeCycle::kPassCount> g_passes;
std::vector<DoomedNode> g_doomed_nodes;
std::vector<Ref<Component>> g_doomed_components;

std::vector<Ref<Node>> TakeDueNodes() {
  std::vector<Ref<Node>> due;
  std::erase_if(g_doomed_nodes, [&](const DoomedNode& doomed) {
    // Not due yet, so it stays queued. A node that is already gone is dropped without being
    // returned.
    if (doomed.node && Clock::Now() < doomed.due - kTimeTolerance) return false;
    if (doomed.node) due.push_back(doomed.node);
    return true;
  });
  return due;
}

}  // namespace

void LifeCycle::Wake(Node& node) {
  // All flags first, so that every hook sees the tree as it will be.
  std::vector<Component*> touched;
  SpreadActivity(node, touched);
  for (Component* component : touched) Sync(*component);
}

void LifeCycle::SpreadActivity(Node& node, std::vector<Component*>& touched) {
  const bool active = node._self_active && (!node._parent || node._parent->_active);
  // When this node's flag does not change, nothing below it can change on its account, so the walk
  // stops here.
  if (std::exchange(node._active, active) == active) return;
  for (Component* component : node._components) {
    if (!active) component->StopRoutines();
    touched.push_back(component);
  }
  for (Node* child : node._children) SpreadActivity(*child, touched);
}

void LifeCycle::Sync(Component& component) {
  const Node& node = *component._node;
  if (!component._created && node._active && !component._ended) {
    // Set before the hook, so that a Sync from inside OnCreated does not create it again.
    component._created = true;
    Guarded(&component, "OnCreated", [&] { component.OnCreated(); });
  }
  // Worked out after OnCreated, since that hook may itself enable or disable the component.
  const bool live = component._is_enabled && node._active && !component._ended;
  if (std::exchange(component._is_live, live) == live) return;
  if (live) {
    Enlist(component);
    Guarded(&component, "OnEnabled", [&] { component.OnEnabled(); });
  } else {
    Guarded(&component, "OnDisabled", [&] { component.OnDisabled(); });
  }
}

void LifeCycle::Enlist(Component& component) {
  if (!component._had_first_frame) g_awaiting_first_frame.emplace_back(&component);
  for (int pass = 0; pass < kPassCount; ++pass) {
    // Skips passes whose hook is known to be unused and lists the component is still in. With
    // unused 0b001 and listed 0b010, only pass 2 is added.
    if ((component._unused_passes | component._listed_passes) & 1 << pass) continue;
    component._listed_passes |= 1 << pass;
    g_passes[pass].emplace_back(&component);
  }
}

void LifeCycle::RunFirstFrames() {
  // A first hook may enable further components; they land in the emptied list and get their turn
  // in the next round.
  while (!g_awaiting_first_frame.empty()) {
    for (const Ref<Component>& component : std::exchange(g_awaiting_first_frame, {})) {
      // One that is not live leaves without being marked, and Enlist adds it again when it is
      // enabled. The exchange also covers a component listed twice.
      if (!component || !component->_is_live || std::exchange(component->_had_first_frame, true)) continue;
      Guarded(component, "OnFirstFrame", [&] { component->OnFirstFrame(); });
    }
  }
}

void LifeCycle::RunPass(Pass pass, void (Component::*hook)(), const char* hook_name) {
  RunFirstFrames();
  std::vector<Ref<Component>>& listed = g_passes[pass];
  // The count is fixed beforehand, so what is added during the pass waits for the next one.
  for (size_t i = 0, count = listed.size(); i < count; ++i) {  // by index: a hook may enable more
    Component* component = listed[i].Get();
    // A component disabled before its first frame may still be listed, and be enabled again by a
    // hook in this very pass; it must wait for OnFirstFrame.
    if (!component || !component->_is_live || !component->_had_first_frame) continue;
    Guarded(component, hook_name, [&] { (component->*hook)(); });
  }
  std::erase_if(listed, [pass](const Ref<Component>& component) {
    // The base class's hook sets the unused bit, so a component that does not override it drops
    // out after one call.
    if (component && component->_is_live && !(component->_unused_passes & 1 << pass)) return false;
    // Without this, Enlist would take it for listed and never add it again.
    if (component) component->_listed_passes &= ~(1 << pass);
    return true;
  });
}

void LifeCycle::Doom(Node& node, float seconds) { g_doomed_nodes.push_back({&node, Clock::Now() + seconds}); }

void LifeCycle::Doom(Component& component) { g_doomed_components.emplace_back(&component); }

void LifeCycle::MarkDying(Node& node, std::vector<Component*>& unended) {
  node._dying = true;
  for (Component* component : node._components) {
    if (!component->_ended) unended.push_back(component);
  }
  for (Node* child : node._children) MarkDying(*child, unended);
}

void LifeCycle::End(const std::vector<Component*>& components) {
  std::vector<Component*> ending;
  for (Component* component : components) {
    // A component doomed both by itself and with its node comes in twice; the exchange lets it
    // through once.
    if (!std::exchange(component->_ended, true)) ending.push_back(component);
    component->StopRoutines();
  }
  // Three rounds: all are marked as ended, then all that were live get OnDisabled, then those that
  // were created get OnDestroyed.
  for (Component* component : ending) Sync(*component);
  for (Component* component : ending) {
    if (component->_created) Guarded(component, "OnDestroyed", [&] { component->OnDestroyed(); });
  }
}

void LifeCycle::ExpireTree(Node& node) {
  node.Expire();
  for (Component* component : node._components) component->Expire();
  for (Node* child : node._children) ExpireTree(*child);
}

void LifeCycle::DestroyDoomed() {
  std::vector<Ref<Node>> nodes;
  std::vector<Ref<Component>> components;
  // Last hooks may doom more, or hang something new on a dying node.
  for (bool more = true; more;) {
    std::vector<Component*> unended;
    for (const Ref<Component>& component : std::exchange(g_doomed_components, {})) {
      if (!component) continue;
      components.push_back(component);
      unended.push_back(component.Get());
    }
    std::ranges::copy(TakeDueNodes(), std::back_inserter(nodes));
    // Goes over the nodes of earlier rounds too, to find what hooks have added below them. Ended
    // components are not gathered again, so the loop stops once a round finds nothing new.
    for (const Ref<Node>& node : nodes) MarkDying(*node, unended);
    End(unended);
    more = !unended.empty();
  }

  // Nothing is freed until all of it reads as gone.
  std::vector<std::unique_ptr<Object>> memory;
  std::vector<Ref<Node>> bereaved;
  for (const Ref<Component>& component : components) {
    // One doomed twice has already expired here, and must not get a second owner in `memory`.
    if (!component) continue;
    std::erase(component->_node->_components, component.Get());
    memory.emplace_back(component.Get())->Expire();
  }
  for (const Ref<Node>& node : nodes) {
    if (!node) continue;
    node->Unlink();
    bereaved.emplace_back(node->_parent);
    memory.emplace_back(node.Get());
    ExpireTree(*node);
  }
  RoutineScheduler::Sweep();
  detail::FreeRetired();
  memory.clear();
  // Told last, when the dead are freed. A parent that died as well reads as gone and is skipped.
  for (const Ref<Node>& parent : bereaved) {
    if (parent) parent->Tell(&Component::OnChildrenChanged, "OnChildrenChanged");
  }
}

FRAME_SYSTEM(Phase::FirstFrameHooks, LifeCycle::RunFirstFrames);
FRAME_SYSTEM(Phase::PhysicsHooks, LifeCycle::RunPhysicsHooks);
FRAME_SYSTEM(Phase::FrameHooks, LifeCycle::RunFrameHooks);
FRAME_SYSTEM(Phase::LateHooks, LifeCycle::RunLateHooks);
FRAME_SYSTEM(Phase::Destruction, LifeCycle::DestroyDoomed);

}  // namespace engine
