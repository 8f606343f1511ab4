/*
 * Keeps a tree of collider bounds and, for each reader, a queue of the colliders that changed. A
 * change only queues the collider; its outline is computed and its proxy moved when someone next
 * asks, through RefreshShapes, which is itself one of the readers. Several moves between two
 * questions therefore cost one update. The tree and the queues belong to a single Space that is
 * never destroyed.
 */
#include "engine/physics/space.h"

#include "engine/physics/body.h"

namespace engine {
namespace {

int64_t g_next_serial = 0;

struct Collector {
  bool QueryCallback(int proxy) {
    found.push_back(static_cast<Presence*>(tree.GetUserData(proxy)));
    return true;
  }

  const b2DynamicTree& tree;
  std::vector<Presence*> found;
};

}  // namespace

Presence::Presence(Collider& collider) : collider(collider), serial(g_next_serial++) {}

bool Presence::Overlaps(const Convex& shape) const {
  return std::ranges::any_of(shapes, [&](const Convex& own) { return own.Overlaps(shape); });
}

bool Presence::Overlaps(const Presence& other) const {
  return std::ranges::any_of(other.shapes, [&](const Convex& shape) { return Overlaps(shape); });
}

Space& Space::Get() {
  static Space& space = *new Space;
  return space;
}

void Space::Add(Presence& presence) {
  presence.present = true;
  NoteMoved(presence);
}

void Space::Remove(Presence& presence) {
  presence.present = false;
  DropProxy(presence);
}

void Space::NoteMoved(Presence& presence) {
  if (!presence.present) return;
  for (int reader = 0; reader < kReaderCount; ++reader) {
    // The bit keeps a collider in a reader's queue once, however often it moves: for reader 2 the
    // mask is 1 << 2, or 4, and while it is set nothing more is queued.
    if (!(presence.unread_by & 1 << reader)) _changed[reader].emplace_back(&presence.collider);
    presence.unread_by |= 1 << reader;
  }
}

void Space::NoteAltered(Presence& presence) {
  presence.host_shapes.clear();
  NoteMoved(presence);
}

std::vector<Presence*> Space::TakeChanged(Reader reader) {
  RefreshShapes();
  return Take(reader);
}

std::vector<Presence*> Space::Take(Reader reader) {
  std::vector<Presence*> changed;
  for (const Ref<Collider>& collider : _changed[reader]) {
    if (!collider) continue;
    Presence& presence = collider->GetPresence();
    // Cleared even for a collider that has been removed, or its next Add would find the bit set
    // and not queue it.
    presence.unread_by &= ~(1 << reader);
    if (presence.present) changed.push_back(&presence);
  }
  _changed[reader].clear();
  return changed;
}

void Space::RefreshShapes() {
  for (Presence* presence : Take(kShapes)) {
    presence->shapes = presence->collider.Shapes();
    if (presence->shapes.empty()) {
      DropProxy(*presence);
    } else if (presence->proxy == b2_nullNode) {
      presence->proxy = _tree.CreateProxy(ToBox2d(BoundsOf(presence->shapes)), presence);
    } else {
      _tree.MoveProxy(presence->proxy, ToBox2d(BoundsOf(presence->shapes)), b2Vec2(0, 0));
    }
  }
}

void Space::DropProxy(Presence& presence) {
  if (presence.proxy != b2_nullNode) _tree.DestroyProxy(std::exchange(presence.proxy, b2_nullNode));
}

std::vector<Presence*> Space::Around(const Rect& area) {
  RefreshShapes();
  Collector collector{_tree};
  _tree.Query(&collector, ToBox2d(area));
  // While a tree of nodes is being switched off, some of its colliders have not been told yet.
  std::erase_if(collector.found, [](const Presence* presence) { return !presence->collider.RawNode().IsActive(); });
  // The tree yields them in an order that depends on its own layout; the serials make it
  // repeatable.
  std::ranges::sort(collector.found, {}, &Presence::serial);
  return std::move(collector.found);
}

std::vector<Presence*> Space::All() { return Around({Vec2(-b2_maxFloat), Vec2(b2_maxFloat)}); }

bool Space::Meet(const Presence& a, const Presence& b) const {
  const Node &node_a = a.collider.RawNode(), &node_b = b.collider.RawNode();
  // Two colliders without a body have equal null bodies, so `a.body` is tested first; otherwise no
  // two of them would ever meet.
  if (&node_a == &node_b || (a.body && a.body == b.body)) return false;
  return LayersMeet(node_a.GetLayer(), node_b.GetLayer()) && std::ranges::count(a.shunned, b.serial) == 0;
}

void Space::SetLayersMeet(Layer a, Layer b, bool meet) {
  if (LayersMeet(a, b) == meet) return;
  // Written both ways, so that LayersMeet answers the same whichever layer is named first.
  for (const auto& [one, other] : {std::pair(a, b), std::pair(b, a)}) {
    LayerMask& shunned = _shunned_layers[one.Index()];
    shunned = meet ? shunned & ~LayerMask(other) : shunned | LayerMask(other);
  }
  // Each pair that the change touches has a collider on `a`, so those on another `b` are not
  // queued.
  for (Presence* presence : All()) {
    if (presence->collider.RawNode().GetLayer() == a) NoteAltered(*presence);
  }
}

}  // namespace engine
