// Keeps the pairs of colliders that touch, and tells their listeners. The physics sources' own.
#pragma once

#include <deque>
#include <map>

#include "engine/physics/contact.h"
#include "engine/physics/solver.h"

namespace engine {

class ContactTracker {
 public:
  enum class Tell { Both, Survivors };

  static ContactTracker& Get();
  // Overlaps are only followed where somebody listens, which in a club is hardly anywhere.
  static void FindListeners(Presence& presence);

  // After a step.
  void Update(const std::vector<Collision>& collisions);
  void EndContactsOf(const Presence& presence, Tell tell);
  bool AreColliding(const Presence& a, const Presence& b) const;

 private:
  friend class ContactListener;

  enum class Stage { Enter, Stay, Exit };

  struct Key {
    Key(const Presence& a, const Presence& b, bool trigger);
    auto operator<=>(const Key&) const = default;

    int64_t older, younger;
    bool trigger;
  };

  struct Pair {
    Ref<Collider> a, b;
    bool trigger = false;
    bool touching = true;
    bool announced = false;
    Vec2 relative_velocity;  // these two as `a` is told them
    std::vector<ContactPoint> points;
  };

  struct Parting {
    Pair pair;
    Tell tell;
  };

  Pair& Touch(const Presence& a, const Presence& b, bool trigger);
  void FindNewListeners();
  void UpdateOverlaps();
  void UpdateCollisions(const std::vector<Collision>& collisions);
  template <class Condition>
  void EndPairs(Tell tell, Condition has_ended);
  void AnnouncePartings();
  void Announce(const Pair& pair, Stage stage, Tell tell);
  static void TellListeners(const Contact& contact, bool trigger, Stage stage);

  std::map<Key, Pair> _pairs;
  // An exit caused from inside a call waits until both sides have had that call.
  std::deque<Parting> _partings;
  bool _announcing = false;
  bool _has_new_listeners = false;
};

}  // namespace engine
