/*
 * Keeps a map of touching pairs from step to step and turns its changes into enter, stay and exit
 * calls. Update refreshes trigger overlaps and solid collisions, drops the pairs that were not
 * confirmed, then announces the rest. Listeners may switch off or destroy colliders during a call,
 * so pairs are copied before they are announced, and exits pass through a queue that is held back
 * while a call is running.
 */
#include "engine/physics/contact_tracker.h"

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/space.h"

namespace engine {
namespace {

// The body's node is added only if it differs from the collider's, or its listeners would be
// called twice. The result is a snapshot: a listener added during a call is not in the running
// round.
std::vector<Ref<ContactListener>> ListenersOf(const Presence& presence) {
  const Node& node = presence.collider.RawNode();
  std::vector<Ref<ContactListener>> listeners = node.GetAll<ContactListener>();
  if (presence.body && &presence.body->RawNode() != &node) {
    std::ranges::copy(presence.body->RawNode().GetAll<ContactListener>(), std::back_inserter(listeners));
  }
  return listeners;
}

Ref<Node> OwningNode(const Collider& collider) {
  const Ref<Body> body = collider.GetPresence().body;
  return body ? body->GetNode() : collider.GetNode();
}

}  // namespace

ContactListener::ContactListener() { ContactTracker::Get()._has_new_listeners = true; }

// Sorting by serial makes the key the same whichever way round the pair is given: 7 and 3, or 3
// and 7, both give older 3 and younger 7.
ContactTracker::Key::Key(const Presence& a, const Presence& b, bool trigger)
    : older(std::min(a.serial, b.serial)), younger(std::max(a.serial, b.serial)), trigger(trigger) {}

ContactTracker& ContactTracker::Get() {
  static ContactTracker& tracker = *new ContactTracker;
  return tracker;
}

void ContactTracker::FindListeners(Presence& presence) { presence.heard = !ListenersOf(presence).empty(); }

void ContactTracker::Update(const std::vector<Collision>& collisions) {
  FindNewListeners();
  UpdateOverlaps();
  UpdateCollisions(collisions);
  EndPairs(Tell::Both, [](const Key&, const Pair& pair) { return !pair.touching; });

  // Listeners may end any pair, but none begins outside a step.
  for (auto next = _pairs.begin(); next != _pairs.end();) {
    // The call may erase this entry or its neighbours, so no iterator is kept across it. The
    // copied key finds the next pair even if its own is gone.
    const Key key = next->first;
    // Set before the call, since EndPairs queues an exit only for announced pairs, and this one
    // may be ended from inside its own entry.
    const bool announced = std::exchange(next->second.announced, true);
    Announce(Pair(next->second), announced ? Stage::Stay : Stage::Enter, Tell::Both);
    AnnouncePartings();
    next = _pairs.upper_bound(key);
  }
}

void ContactTracker::EndContactsOf(const Presence& presence, Tell tell) {
  EndPairs(tell, [serial = presence.serial](const Key& key, const Pair&) {
    return key.older == serial || key.younger == serial;
  });
}

bool ContactTracker::AreColliding(const Presence& a, const Presence& b) const { return _pairs.contains({a, b, false}); }

ContactTracker::Pair& ContactTracker::Touch(const Presence& a, const Presence& b, bool trigger) {
  const auto [older, younger] = a.serial < b.serial ? std::pair(&a, &b) : std::pair(&b, &a);
  // An existing pair keeps its announced flag, so a lasting touch is told as a stay. As in the
  // key, `a` is the collider with the lower serial.
  Pair& pair = _pairs.try_emplace({a, b, trigger}, Pair{&older->collider, &younger->collider, trigger}).first->second;
  pair.touching = true;
  return pair;
}

void ContactTracker::FindNewListeners() {
  if (!std::exchange(_has_new_listeners, false)) return;
  for (Presence* presence : Space::Get().All()) {
    if (presence->heard) continue;
    FindListeners(*presence);
    if (presence->heard) Space::Get().NoteMoved(*presence);
  }
}

void ContactTracker::UpdateOverlaps() {
  Space& space = Space::Get();
  const auto overlap = [&](const Presence& a, const Presence& b) {
    return (a.heard || b.heard) && (a.collider.IsTrigger() || b.collider.IsTrigger()) && space.Meet(a, b) &&
           a.Overlaps(b);
  };
  for (auto& [key, pair] : _pairs) {
    // If either collider has changed, the pair must prove itself again in the search below. A pair
    // at rest stays touching without a new test.
    const int unread_by = pair.a->GetPresence().unread_by | pair.b->GetPresence().unread_by;
    if (unread_by & 1 << Space::kContacts) pair.touching = false;
  }
  for (const Presence* changed : space.TakeChanged(Space::kContacts)) {
    if (changed->shapes.empty()) continue;
    for (const Presence* other : space.Around(BoundsOf(changed->shapes))) {
      // Two changed colliders find each other twice, which is harmless as both lead to the same
      // pair.
      if (overlap(*changed, *other)) Touch(*changed, *other, true);
    }
  }
}

void ContactTracker::UpdateCollisions(const std::vector<Collision>& collisions) {
  for (auto& [key, pair] : _pairs) {
    if (key.trigger) continue;
    pair.touching = false;
    pair.points.clear();
  }
  for (const Collision& collision : collisions) {
    Pair& pair = Touch(*collision.a, *collision.b, false);
    // If the collision names the colliders the other way round, its normal and velocity are
    // flipped. With serials 9 and 4, pair.a is number 4 and a normal of (0, 1) is stored as (0,
    // -1).
    const float side = pair.a.Get() == &collision.a->collider ? 1 : -1;
    pair.relative_velocity = collision.relative_velocity * side;
    for (const Vec2& point : collision.points) pair.points.push_back({point, collision.normal * side});
  }
}

template <class Condition>
void ContactTracker::EndPairs(Tell tell, Condition has_ended) {
  std::erase_if(_pairs, [&](const auto& entry) {
    const auto& [key, pair] = entry;
    if (!has_ended(key, pair)) return false;
    // Exits are queued rather than told here, because a listener could change _pairs while
    // erase_if is walking it.
    if (pair.announced) _partings.push_back({{pair.a, pair.b, pair.trigger}, tell});
    return true;
  });
  AnnouncePartings();
}

void ContactTracker::AnnouncePartings() {
  while (!_announcing && !_partings.empty()) {
    // Taken off the queue before the call, which may itself add more partings. A nested
    // AnnouncePartings returns at once, and this loop or Update tells them later.
    const Parting parting = std::move(_partings.front());
    _partings.pop_front();
    Announce(parting.pair, Stage::Exit, parting.tell);
  }
}

void ContactTracker::Announce(const Pair& pair, Stage stage, Tell tell) {
  _announcing = true;
  for (const auto& [own, other, side] : {std::tuple(pair.a, pair.b, 1.f), std::tuple(pair.b, pair.a, -1.f)}) {
    if (!own->GetPresence().heard || (tell == Tell::Survivors && !own->IsLive())) continue;
    Contact contact{own, other, OwningNode(*other), pair.relative_velocity * side, pair.points};
    for (ContactPoint& point : contact.points) point.normal *= side;
    TellListeners(contact, pair.trigger, stage);
  }
  _announcing = false;
}

void ContactTracker::TellListeners(const Contact& contact, bool trigger, Stage stage) {
  using L = ContactListener;
  // Both arrays must keep the order of Stage, whose value is the index.
  static constexpr std::array kTriggerCalls{&L::OnTriggerEnter, &L::OnTriggerStay, &L::OnTriggerExit};
  static constexpr std::array kCollisionCalls{&L::OnCollisionEnter, &L::OnCollisionStay, &L::OnCollisionExit};
  const auto call = static_cast<size_t>(stage);
  for (const Ref<ContactListener>& listener : ListenersOf(contact.own->GetPresence())) {
    if (trigger) {
      Guarded(listener, "a trigger call", [&] { (*listener.*kTriggerCalls[call])(contact.other); });
    } else {
      Guarded(listener, "a collision call", [&] { (*listener.*kCollisionCalls[call])(contact); });
    }
  }
}

}  // namespace engine
