// Knows where every working collider is, and which have changed. The physics sources' own.
#pragma once

#include "engine/physics/box2d.h"
#include "engine/physics/collider.h"

namespace engine {

// What physics keeps about one collider.
struct Presence {
  explicit Presence(Collider& collider);

  bool Overlaps(const Convex& shape) const;
  bool Overlaps(const Presence& other) const;

  Collider& collider;
  const int64_t serial;  // by age, which settles every order
  Ref<Body> body;
  std::vector<int64_t> shunned;  // the serials of those it does not meet

  // Space's
  bool present = false;
  uint8_t unread_by = 0;  // a bit for each Space::Reader
  int proxy = b2_nullNode;
  std::vector<Convex> shapes;

  // ContactTracker's
  bool heard = false;

  // Solver's
  b2Body* host = nullptr;  // its body's, or a static one of its own
  std::vector<b2Fixture*> fixtures;
  std::vector<Convex> host_shapes;  // what the fixtures were made from; cleared to have them made anew
};

class Space {
 public:
  // Each learns of a change once, in its own time.
  enum Reader { kShapes, kSolver, kContacts, kReaderCount };

  static Space& Get();

  void Add(Presence& presence);
  void Remove(Presence& presence);
  void NoteMoved(Presence& presence);
  // For a change that Box2D must hear of even if the outline is the same.
  void NoteAltered(Presence& presence);
  void RefreshShapes();
  // Those that changed since the reader last asked, with their shapes up to date.
  std::vector<Presence*> TakeChanged(Reader reader);

  // Those that may reach into the area, oldest first.
  std::vector<Presence*> Around(const Rect& area);
  std::vector<Presence*> All();

  // Whether the two may collide or trigger at all.
  bool Meet(const Presence& a, const Presence& b) const;
  bool LayersMeet(Layer a, Layer b) const { return !_shunned_layers[a.Index()].Contains(b); }
  void SetLayersMeet(Layer a, Layer b, bool meet);

 private:
  std::vector<Presence*> Take(Reader reader);
  void DropProxy(Presence& presence);

  b2DynamicTree _tree;
  std::array<std::vector<Ref<Collider>>, kReaderCount> _changed;
  std::array<LayerMask, Layer::kMost> _shunned_layers;
};

}  // namespace engine
