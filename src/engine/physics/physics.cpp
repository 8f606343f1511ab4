/*
 * Runs the flat simulation once per simulation phase, handing the solver's collisions to the
 * contact tracker, and answers spatial queries. The queries all end in Cast, which sweeps a convex
 * shape against the presences near its path: an overlap is a cast of no length, and a point or ray
 * is a circle of no radius.
 */
#include "engine/physics/physics.h"

#include <tuple>

#include "engine/core/frame.h"
#include "engine/input/picking.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/solver.h"
#include "engine/physics/space.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

void Simulate() {
  const std::vector<Collision> collisions = Solver::Get().Step();
  ContactTracker::Get().Update(collisions);
}
FRAME_SYSTEM(Phase::Simulation, Simulate);

std::vector<Ref<Node>> NodesUnderFinger(const Camera& camera, Vec2 screen) {
  std::vector<Ref<Node>> nodes;
  for (const Ref<Collider>& collider : Physics::AtPoint(camera.ScreenToWorld(screen))) {
    nodes.push_back(collider->GetNode());
  }
  return nodes;
}
// The comma operator makes the registration run while this constant is initialised.
[[maybe_unused]] const bool kCatchesFingers = (Picking::SetColliderTest(NodesUnderFinger), true);

CastHit FirstImpact(const Convex& shape, Vec2 direction, float distance, const Presence& obstacle) {
  CastHit first;
  for (const Convex& part : obstacle.shapes) {
    const std::optional<Convex::Impact> impact = shape.Sweep(direction, distance, part);
    // A collider of several parts gives one hit, at its nearest part; on a tie the earlier part
    // stays.
    if (!impact || (first && first.distance <= impact->distance)) continue;
    first = {&obstacle.collider, obstacle.collider.GetNode(), impact->distance, impact->point, impact->normal};
  }
  return first;
}

}  // namespace

std::vector<Ref<Collider>> Physics::Overlapping(const Convex& shape, LayerMask layers) {
  std::vector<Ref<Collider>> colliders;
  for (const CastHit& hit : Cast(shape, {}, 0, layers)) colliders.push_back(hit.collider);
  return colliders;
}

std::vector<CastHit> Physics::Cast(const Convex& shape, Vec2 direction, float distance, LayerMask layers) {
  direction = Normalized(direction);
  // Infinity becomes kEndless and a negative distance 0, which keeps the swept rectangle finite.
  distance = direction == Vec2() ? 0 : Clamp(distance, 0, kEndless);
  const Rect start = shape.Bounds();
  // Bounds from (0, 0) to (1, 1) cast 5 to the right become (0, 0) to (6, 1).
  const Rect swept = start.Including(start.min + direction * distance).Including(start.max + direction * distance);

  std::vector<CastHit> hits;
  for (const Presence* presence : Space::Get().Around(swept)) {
    if (!layers.Contains(presence->collider.RawNode().GetLayer())) continue;
    if (const CastHit hit = FirstImpact(shape, direction, distance, *presence)) hits.push_back(hit);
  }
  // The sort is stable, so hits equal in distance and z keep the order in which Space gave them.
  std::ranges::stable_sort(hits, {},
                           [](const CastHit& hit) { return std::tuple(hit.distance, hit.node->Position().z); });
  return hits;
}

Vec2 Physics::Gravity() { return Solver::Get().Gravity(); }
void Physics::SetGravity(Vec2 gravity) { Solver::Get().SetGravity(gravity); }

void Physics::SetLayersMeet(Layer a, Layer b, bool meet) { Space::Get().SetLayersMeet(a, b, meet); }
bool Physics::LayersMeet(Layer a, Layer b) { return Space::Get().LayersMeet(a, b); }

void Physics::SetCollidersMeet(const Ref<Collider>& a, const Ref<Collider>& b, bool meet) {
  Presence &first = a->GetPresence(), &second = b->GetPresence();
  // Each presence lists the other's serial, so either side can answer. Erasing first keeps a
  // serial from piling up when the same pair is parted twice.
  for (const auto& [one, other] : {std::pair(&first, &second), std::pair(&second, &first)}) {
    std::erase(one->shunned, other->serial);
    if (!meet) one->shunned.push_back(other->serial);
  }
  Space::Get().NoteAltered(first);
}

}  // namespace engine
