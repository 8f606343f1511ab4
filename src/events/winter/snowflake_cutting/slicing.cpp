/*
 * Turns a finger's path into a cut through the paper wedge. DrawTable reports world points, spaced
 * apart, to Slicing::TryAddPoint, which builds a line that starts outside the paper, goes in and
 * comes out. Crope then finds where the line crosses the outline, and one of two cutting methods
 * divides the outline into the paper that stays and the piece that falls. CreateSlice gives the
 * new meshes to the wedge, its shadow and a PieceOfPaper. The crossings are shared through the
 * fields of `helpers`, and Clear resets them after every attempt.
 */
#include "events/winter/snowflake_cutting/slicing.h"

#include "engine/core/ear_clipping.h"
#include "engine/input/input.h"
#include "engine/render/particles/particles.h"
#include "engine/scene/templates.h"

namespace Cutting {

REGISTER(DrawTable);
REGISTER(PieceOfPaper);
REGISTER(Slicing);

namespace {

// Where a falling piece starts, and how much larger than its template: exactly the wedge's own pose.
constexpr Vec3 kPieceStart{-1.21f, -2.8f, 0};
constexpr float kPieceScale = 5.12f;
// As a plain distance this is 1e-5 units, ten times finer than kApart below.
constexpr float kSame = 1e-10f;  // squared distance

bool Same(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b) < kSame; }

// A cut through a corner, or along an edge, meets the same point from either side, or all but: an outline keeps each
// point once, and none a hair from the one before. Far less than a pixel apart, they would make slivers of no width.
std::vector<Vec2> WithoutRepeats(const std::vector<Vec2>& outline) {
  constexpr float kApart = 1e-4f;  // units
  const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kApart; };
  std::vector<Vec2> kept;
  for (const Vec2& point : outline) {
    // Compared with the last point kept, not the last one seen, so tiny steps add up: of 0,
    // 0.00006 and 0.00012 along a line, the second is dropped and the third stays. The loop below
    // then drops the tail where it comes round to the first point.
    if (kept.empty() || !near(kept.back(), point)) kept.push_back(point);
  }
  while (kept.size() > 1 && near(kept.back(), kept.front())) kept.pop_back();
  return kept;
}

}  // namespace

// ---- The touch surface ----

void DrawTable::OnCreated() {
  if (_renderer) _renderer->SetEnabled(false);
}

void DrawTable::OnFingerDown(const engine::FingerEvent& event) {
  // Crope and the idle timeout block the table for the rest of a drag; a new touch opens it again.
  isBlocked = false;
  CheckPoint(event.position);
}

void DrawTable::OnDragBegin(const engine::FingerEvent& event) {
  isBlocked = false;
  CheckPoint(event.position);
}

void DrawTable::OnDrag(const engine::FingerEvent& event) {
  if (!isBlocked) CheckPoint(event.position);
}

void DrawTable::OnDragEnd(const engine::FingerEvent&) {
  isBlocked = false;
  previousPoint = {0, 0};
}

void DrawTable::CheckPoint(Vec2 screenPosition) {
  const Vec2 world = GetWorldPoint(screenPosition);
  // `previousPoint` moves only when a point is reported, so a slow drag still gets its next point
  // once it has gone far enough in all.
  if (glm::distance(world, previousPoint) < newPointMinDistance) return;
  previousPoint = world;
  OnPointAdded(world);
}

Vec2 DrawTable::GetWorldPoint(Vec2 screenPoint) const {
  const Ref<Camera> camera = _camera ? _camera : Camera::Main();
  return camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
}

// ---- A falling piece ----

void PieceOfPaper::OnFirstFrame() {
  tr = GetNode();
  startTime = float(Clock::Now());
  strtPos = tr->Position();
  newPosition = Vec3(Random::Float(-2, -0.8f), -6, -1.52f);
  strtRotation = Vec3(0, 0, 0);
  newRotation = Vec3(70, 0, float(Random::Int(-5, 5)));
  StartRoutine(Fall());
}

Routine PieceOfPaper::Fall() {
  float t = 0;
  while (t < 1) {
    const float along = std::clamp(t, 0.f, 1.f);
    tr->SetPosition(glm::mix(strtPos, newPosition, along));
    tr->SetAngles(glm::mix(strtRotation, newRotation, along));
    co_await NextFrame();
    // Progress comes from the clock rather than from counted frames, so the fall takes
    // kFallSeconds at any frame rate. The first t of 1 or more ends the loop, and the piece goes
    // without another step.
    t = (float(Clock::Now()) - startTime) / kFallSeconds;
  }
  GetNode()->Destroy();
}

// ---- The cutting tool ----

void Slicing::OnCreated() {
  start = startObject;
  end = endObject;
  GetNode()->Deactivate();
}

void Slicing::OnEnabled() {
  // Run activates the node each time it is called; the flag keeps the subscription single, as a
  // doubled one would add each point twice.
  if (std::exchange(_subscribed, true)) return;
  table->OnPointAdded.Add(this, &Slicing::TryAddPoint);
}

// Only one finger cuts; the others come back when the scene ends.
void Slicing::OnDestroyed() {
  // Without a Run there is no saved setting to give back.
  if (_running) engine::Input::SetMultiTouch(_multiTouchBefore);
}

void Slicing::Run() {
  // Only the first Run saves the setting; a second would save the value that the first had already
  // switched off.
  if (!std::exchange(_running, true)) _multiTouchBefore = engine::Input::MultiTouch();
  engine::Input::SetMultiTouch(false);
  idleTimer = maxIdleTime;
  GetVertices();
  GetNode()->Activate();
}

void Slicing::OnFrame() {
  if (points.empty()) return;
  idleTimer -= Clock::Delta();
  if (idleTimer > 0) return;
  // Without the block, the drag that is still going on would start a new line at once.
  table->isBlocked = true;
  Clear();
}

void Slicing::GetVertices() {
  currentVertices.clear();
  const Asset<Geometry>& mesh = snowflake->GetMesh();
  if (!mesh) return;
  const Ref<Node> wedge = snowflake->GetNode();
  for (const Vec3& point : mesh->Points()) currentVertices.push_back(Vec2(wedge->ToWorld(point)));
  // The first corner is repeated at the end, so that each edge is simply i to i + 1: a triangle
  // gives four entries and three edges. This needs the mesh points to be in outline order.
  if (!currentVertices.empty()) currentVertices.push_back(currentVertices.front());
}

void Slicing::TryAddPoint(Vec2 position) {
  const Vec3 p(position, 0);
  const bool inside = snowflake->IsPointInside(p);
  if (points.empty()) {
    // A line can only begin outside the paper. Further points outside are passed over until the
    // finger has been inside.
    if (!inside) AddPoint(p);
    return;
  }
  std::vector<Vec3> longer = points;
  longer.push_back(p);
  if (AdditionalMethods::isLineCollide(longer)) return;
  if (inside) {
    // The first point inside is moved onto the outline; the ones after it are taken as they are.
    AddPoint(isWasInside ? p : snowflake->GetNearestPoint(p));
    isWasInside = true;
  } else if (isWasInside) {
    AddPoint(ExitPoint(p));
    Crope();
  }
}

// On the outline, moved a hair outwards, so that rounding never leaves the last stretch short of the edge.
Vec3 Slicing::ExitPoint(Vec3 outside) const {
  const Vec3 edge = snowflake->GetNearestPoint(outside);
  const Vec3 out = outside - edge;
  const float length = glm::length(out);
  // A point no farther than the margin from the edge is used unchanged, which also avoids dividing
  // by a length of zero.
  return length > kExitMargin ? edge + out / length * kExitMargin : outside;
}

void Slicing::AddPoint(Vec3 position) {
  const Vec3 p(Vec2(position), 0);
  const Ref<Node> marker = points.empty() ? start : end;
  if (marker) {
    marker->SetPosition(p);
    // The size is still the one before this point, so `start` is activated at 0 and `end` at 1;
    // later points only move `end`.
    if (points.size() <= 1) marker->Activate();
  }
  lineRnd->points.push_back(p);
  points.push_back(p);
  if (particles) {
    const Ref<Node> sparkle = MakeCopyAt(particles, Vec3(p.x, p.y, -1), GetNode());
    sparkle->SetAngles({});
    sparkle->Activate();
    if (const Ref<engine::Particles> effect = sparkle->Get<engine::Particles>()) effect->Play();
    sparkle->DestroyAfter(kSparkleSeconds);
  }
  idleTimer = maxIdleTime;
}

void Slicing::ClearLine() {
  lineRnd->points.clear();
  points.clear();
  if (start) start->Deactivate();
  if (end) end->Deactivate();
}

void Slicing::Clear() {
  isWasInside = false;
  ClearLine();
  idleTimer = maxIdleTime;
  // Reads the outline back from the mesh, which holds the new shape after a cut and the old one
  // after a failed attempt.
  GetVertices();
  helpers->get_IntersectionPoint_1 = helpers->get_IntersectionPoint_2 = false;
  helpers->IntersectionPoint_1 = helpers->segment_1_start = helpers->segment_1_end = Vec2();
  helpers->IntersectionPoint_2 = helpers->segment_2_start = helpers->segment_2_end = Vec2();
}

void Slicing::Crope() {
  table->isBlocked = true;
  int crossings = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    // Counts the stretches of the line that meet the outline. The helper's fields hold the edges
    // and the crossing points that the cutting methods read.
    crossings += helpers->isLineCollideVerticles(currentVertices, Vec2(points[i]), Vec2(points[i + 1])) ? 1 : 0;
  }
  // A line that did not go in and out again cuts nothing: the paper stays as it is.
  if (crossings < 2) {
    Clear();
    return;
  }
  const bool oneEdge =
      Same(helpers->segment_1_start, helpers->segment_2_start) && Same(helpers->segment_1_end, helpers->segment_2_end);
  const bool sliced = oneEdge ? CuttingMethod_1() : CuttingMethod_2();
  // Wipes the crossings, so it must follow the cutting methods. It precedes OnSliced, so listeners
  // find the tool ready for the next line.
  Clear();
  if (sliced) OnSliced();
}

std::vector<Vec2> Slicing::LinePoints(bool forward) const {
  std::vector<Vec2> line;
  for (const Vec3& point : points) line.push_back(Vec2(point));
  // The line's ends lie off the paper; the exact crossings take their place, so both outlines meet
  // on the edge. With two crossing stretches the line has at least three points.
  line.front() = helpers->IntersectionPoint_1;
  line.back() = helpers->IntersectionPoint_2;
  if (!forward) std::ranges::reverse(line);
  return line;
}

bool Slicing::CuttingMethod_1() {
  const Vec2 start1 = helpers->segment_1_start, end1 = helpers->segment_1_end;
  const float e = glm::distance(helpers->IntersectionPoint_1, end1);
  const float f = glm::distance(helpers->IntersectionPoint_2, end1);
  std::vector<Vec2> inserted;
  // The line is put in after the edge's start, so it must begin at the crossing farther from the
  // edge's end. On an edge from (0, 0) to (10, 0) with crossings at x = 3 and then 7, e is 7 and f
  // is 3, so it goes in forwards; cut the other way, it is reversed. The inserted points alone
  // outline the notch that falls out.
  if (e != f) inserted = LinePoints(e > f);
  std::vector<Vec2> paper;
  for (size_t i = 0; i + 1 < currentVertices.size(); ++i) {
    paper.push_back(currentVertices[i]);
    if (Same(currentVertices[i], start1)) paper.insert(paper.end(), inserted.begin(), inserted.end());
  }
  return CreateSlice(paper, inserted);
}

bool Slicing::CuttingMethod_2() {
  const auto positionOf = [&](Vec2 vertex) {
    const auto found = std::ranges::find_if(currentVertices, [&](Vec2 v) { return v == vertex; });
    return found == currentVertices.end() ? -1 : int(found - currentVertices.begin());
  };
  const int a = positionOf(helpers->segment_1_start), b = positionOf(helpers->segment_2_start);
  // Leaves out the repeated closing corner. The search returns the first match, so a cut edge that
  // starts at corner 0 gives 0, not the repeat.
  const int n = int(currentVertices.size()) - 1;
  if (a < 0 || b < 0 || a >= n || b >= n) return false;
  const std::vector<Vec2> forward = LinePoints(true), backward = LinePoints(false);
  const int low = std::min(a, b), high = std::max(a, b);
  const std::vector<Vec2>& first = a < b ? forward : backward;
  const std::vector<Vec2>& second = a < b ? backward : forward;
  std::vector<Vec2> partA, partB;
  // Each part walks its share of the corners and closes along the line, in opposite directions.
  // For corners 0 to 3 with crossings on the edges from 0 and from 2, part A is 0, the line
  // forwards, 3, and part B is 1, 2, the line backwards.
  for (int i = 0; i <= low; ++i) partA.push_back(currentVertices[size_t(i)]);
  partA.insert(partA.end(), first.begin(), first.end());
  for (int i = high + 1; i < n; ++i) partA.push_back(currentVertices[size_t(i)]);
  for (int i = low + 1; i <= high; ++i) partB.push_back(currentVertices[size_t(i)]);
  partB.insert(partB.end(), second.begin(), second.end());
  // The part with the greater sum of triangle side lengths stays as the paper; on a tie it is part
  // B.
  const bool keepB = GetMeshVolume(partA) <= GetMeshVolume(partB);
  return CreateSlice(keepB ? partB : partA, keepB ? partA : partB);
}

float Slicing::GetTraingleArea(Vec2 p1, Vec2 p2, Vec2 p3) {
  // Adds the three sides: lengths of 3, 4 and 5 give 12.
  return glm::distance(p1, p2) + glm::distance(p2, p3) + glm::distance(p3, p1);
}

float Slicing::GetMeshVolume(const std::vector<Vec2>& vertices) {
  if (vertices.size() < 3) return 0;
  float size = 0;
  for (const auto& [i, j, k] : engine::ClipEars(vertices).triangles) {
    size += GetTraingleArea(vertices[size_t(i)], vertices[size_t(j)], vertices[size_t(k)]);
  }
  return size;
}

Asset<Geometry> Slicing::CreateMesh(const std::vector<Vec2>& vertices, std::string_view /*name*/) {
  const engine::EarClipping clipped = engine::ClipEars(vertices);
  if (clipped.crosses_itself) return {};
  std::vector<Vec3> corners;
  for (const Vec2& vertex : vertices) corners.push_back(Vec3(vertex, 0));
  std::vector<int> triangles;
  for (const auto& triangle : clipped.triangles) triangles.insert(triangles.end(), triangle.begin(), triangle.end());
  return Geometry::Make(std::move(corners), std::move(triangles));
}

std::vector<Vec2> Slicing::TransformVerticesFromWorldToLocal(const std::vector<Vec2>& worldVertices) const {
  const Mat4 toLocal = glm::inverse(snowflake->GetNode()->WorldMatrix());
  std::vector<Vec2> local;
  // Outlines are cut in world units but meshes are stored in the wedge's own space; the 1 in the
  // last component makes the node's position count too.
  for (const Vec2& vertex : worldVertices) local.push_back(Vec2(toLocal * Vec4(vertex, 0, 1)));
  return local;
}

bool Slicing::CreateSlice(const std::vector<Vec2>& cutPaper, const std::vector<Vec2>& cutPiece) {
  const std::vector<Vec2> paperVertices = WithoutRepeats(cutPaper);
  const std::vector<Vec2> paper = TransformVerticesFromWorldToLocal(paperVertices);
  const std::vector<Vec2> piece = TransformVerticesFromWorldToLocal(WithoutRepeats(cutPiece));
  // A line that went through the paper more than once in one stretch would leave an outline that crosses itself.
  const Asset<Geometry> mesh = CreateMesh(paper, NAME_MESH);
  const Asset<Geometry> pieceMesh = CreateMesh(piece, "piece_of_paper");
  // Both meshes are built before anything is changed, so a refused cut leaves wedge and shadow
  // untouched.
  if (!mesh || !pieceMesh || paper.size() < 3) return false;

  snowflake->UpdateMesh(mesh, paper);
  snowflakeShadow->UpdateMesh(mesh, paper);
  currentVertices = paperVertices;
  currentVertices.push_back(paperVertices.front());

  // The falling piece is optional: without a template the cut still counts.
  if (piece_of_paper) {
    const Ref<PieceOfPaper> fallen = MakeCopyAt(piece_of_paper, kPieceStart);
    const Ref<Node> node = fallen->GetNode();
    node->SetLocalRotation(snowflake->GetNode()->Rotation());
    node->SetLocalScale(node->LocalScale() * kPieceScale);
    if (const Ref<engine::Mesh> shown = node->Get<engine::Mesh>()) {
      // The piece's corners are in the wedge's space, which is why its node has been given the
      // wedge's rotation. Mesh and paper are set before the node is activated.
      shown->geometry = pieceMesh;
      shown->material = snowflake->Renderer()->material;
    }
    node->Activate();
  }
  return true;
}

}  // namespace Cutting
