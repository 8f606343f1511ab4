/*
 * Turns a collider's fields and its node's world matrix into Convex shapes, and answers point and
 * bounds queries from them. Changes of field, layer or pose are merely noted with the Space,
 * through the collider's Presence. Switching on or off and moving in the tree go through Rejoin,
 * which enters the collider into the world or takes it out, and keeps the Space, Solver and
 * ContactTracker in line.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/solver.h"
#include "engine/physics/space.h"

namespace engine {
namespace {

// A node whose unit square covers less than this is flat.
constexpr float kLeastArea = 1e-10f;

// Does not ask IsLive, as Rejoin does: by this difference Rejoin tells a collider being destroyed
// from one switched off.
bool IsWorking(const Collider& collider) {
  const Ref<Body> body = collider.GetBody();
  return collider.IsEnabled() && collider.RawNode().IsActive() && (!body || body->IsEnabled());
}

}  // namespace

REGISTER(Collider);
REGISTER(BoxCollider);
REGISTER(CircleCollider);
REGISTER(CapsuleCollider);
REGISTER(EdgeCollider);
REGISTER(PolygonCollider);

Collider::Collider() : _presence(std::make_unique<Presence>(*this)) {}
// Defaulted here because the header only declares Presence, and unique_ptr needs the complete type
// to delete it.
Collider::~Collider() = default;

// A body marked _destroyed is passed over, so its colliders fall to the next one above. A disabled
// body is still returned, and its colliders then count as switched off.
Ref<Body> Collider::GetBody() const {
  for (const Ref<Body>& body : RawNode().FindAllAbove<Body>(Inactive::Include)) {
    if (!body->_destroyed) return body;
  }
  return {};
}

std::vector<Convex> Collider::Shapes() const {
  const Mat4& world = RawNode().WorldMatrix();
  const Vec2 x = world[0], y = world[1];
  std::vector<Convex> shapes;
  // The cross product of the axes gives the area of the node's unit square: a scale of 2 by 3
  // gives 6, while 2 by 0 gives 0 and so no shapes.
  if (std::abs(x.x * y.y - x.y * y.x) > kLeastArea)
    AddShapes(Placement(x, y, Vec2(RawNode().ToWorld(_offset))), shapes);
  return shapes;
}

Rect Collider::Bounds() const {
  const std::vector<Convex> shapes = Shapes();
  return shapes.empty() ? Rect::Around(RawNode().ToWorld(_offset), {}) : BoundsOf(shapes);
}

Vec2 Collider::NearestPoint(Vec2 point) const {
  std::optional<Vec2> nearest;
  for (const Convex& shape : Shapes()) {
    const Vec2 candidate = shape.NearestTo(point);
    if (!nearest || glm::distance(candidate, point) < glm::distance(*nearest, point)) nearest = candidate;
  }
  return nearest.value_or(RawNode().ToWorld(_offset));
}

bool Collider::Contains(Vec2 point) const {
  const auto holds_point = [point](const Convex& shape) { return shape.Overlaps(Convex::Circle(point, 0)); };
  return IsWorking(*this) && std::ranges::any_of(Shapes(), holds_point);
}

bool Collider::IsTouching(const Ref<Collider>& other) const {
  if (!other || !_presence->present || !other->_presence->present) return false;
  if (!_trigger && !other->_trigger) return ContactTracker::Get().AreColliding(*_presence, *other->_presence);
  // Changes of pose and fields were only noted, so the shapes must be brought up to date before
  // Overlaps compares them.
  Space::Get().RefreshShapes();
  return Space::Get().Meet(*_presence, *other->_presence) && _presence->Overlaps(*other->_presence);
}

void Collider::OnFieldsChanged() { Space::Get().NoteAltered(*_presence); }
void Collider::OnLayerChanged() { Space::Get().NoteAltered(*_presence); }
void Collider::OnPoseChanged() { Space::Get().NoteMoved(*_presence); }

void Collider::Rejoin() {
  const Ref<Body> body = GetBody();
  const bool works = IsLive() && (!body || body->IsEnabled());
  // Must be set before FindListeners, which also looks on the node of this body.
  _presence->body = body;
  if (works) {
    ContactTracker::FindListeners(*_presence);
    Space::Get().Add(*_presence);
  } else if (_presence->present) {
    Space::Get().Remove(*_presence);
    Solver::Get().Remove(*_presence);
    // Still switched on, it is being destroyed: the exits wait until all that goes with it has left.
    if (!IsWorking(*this)) ContactTracker::Get().EndContactsOf(*_presence, ContactTracker::Tell::Both);
  }
}

void Collider::OnEnabled() {
  WatchPose();
  Rejoin();
}

void Collider::OnDisabled() { Rejoin(); }

void Collider::OnDestroyed() { ContactTracker::Get().EndContactsOf(*_presence, ContactTracker::Tell::Survivors); }

void BoxCollider::AddShapes(const Placement& placement, std::vector<Convex>& shapes) const {
  const Vec2 center = placement[2], x = placement[0] * _size.x / 2.f, y = placement[1] * _size.y / 2.f;
  shapes.emplace_back(std::array{center - x - y, center + x - y, center + x + y, center - x + y});
}

void CircleCollider::AddShapes(const Placement& placement, std::vector<Convex>& shapes) const {
  const float scale = std::max(glm::length(placement[0]), glm::length(placement[1]));
  shapes.push_back(Convex::Circle(placement[2], _radius * scale));
}

void CapsuleCollider::AddShapes(const Placement& placement, std::vector<Convex>& shapes) const {
  // Lengths drop the sign of a mirrored axis. A size of 1 by 2 scaled by 3 and 1 becomes 3 by 2,
  // so the capsule then lies along x.
  const Vec2 scale(glm::length(placement[0]), glm::length(placement[1]));
  shapes.push_back(Convex::CapsuleIn(placement[2], _size * scale, AngleOf(placement[0])));
}

void EdgeCollider::AddShapes(const Placement& placement, std::vector<Convex>& shapes) const {
  for (size_t i = 1; i < _points.size(); ++i) {
    if (_points[i - 1] == _points[i]) continue;
    shapes.push_back(Convex::Capsule(placement * Vec3(_points[i - 1], 1), placement * Vec3(_points[i], 1), _radius));
  }
}

const std::vector<Vec2>& PolygonCollider::Points() const {
  return _points.empty() && _picture ? _picture->Outline() : _points;
}

void PolygonCollider::SetPicture(Asset<Picture> picture) {
  _picture = std::move(picture);
  OnFieldsChanged();
}

void PolygonCollider::OnFieldsChanged() {
  // The pieces are kept in the collider's own coordinates, so new points or a new picture make
  // them stale, but a moving node does not.
  _pieces.reset();
  Collider::OnFieldsChanged();
  RequireOutline();
}

void PolygonCollider::RequireOutline() const {
  if (_points.empty() && _picture && _picture->Outline().empty()) {
    throw std::runtime_error(
        fmt::format("the picture {} has no outline: trace it with outline=\"N\" in its drawing", _picture->Name()));
  }
}

void PolygonCollider::AddShapes(const Placement& placement, std::vector<Convex>& shapes) const {
  if (!_pieces) _pieces = CutIntoConvex(Points());
  // Each piece is copied on purpose: placing it in the world must not alter the cached one.
  for (std::vector<Vec2> piece : *_pieces) {
    for (Vec2& point : piece) point = placement * Vec3(point, 1);
    shapes.emplace_back(piece);
  }
}

}  // namespace engine
