#include "engine/render/models/facets.h"

namespace engine {
namespace {

constexpr int kSides = 28;
constexpr int kSphereRings = 18;

std::vector<Vec2> HalfCircle(float radius) {
  std::vector<Vec2> profile;
  for (int ring = 0; ring <= kSphereRings; ++ring)
    profile.push_back(Direction(180.f * ring / kSphereRings - 90) * radius);
  return profile;
}

}  // namespace

Facets::Facets(const std::vector<ModelPart>& parts) {
  for (const ModelPart& part : parts) {
    const size_t first_corner = corners.size();
    if (part.box) AddBox(*part.box);
    if (part.sphere) AddTurned(HalfCircle(*part.sphere));
    AddTurned(part.profile);
    Place(part, first_corner);
  }
  for (const auto [a, b, c] : faces) {
    const Vec3 normal =
        glm::cross(corners[b].position - corners[a].position, corners[c].position - corners[a].position);
    face_normals.push_back(normal *
                           SignOf(glm::dot(normal, corners[a].normal + corners[b].normal + corners[c].normal)));
  }
  FindEdges();
}

void Facets::AddBox(Vec3 size) {
  for (const auto [axis, across, up] : {std::array{0, 2, 1}, {1, 0, 2}, {2, 0, 1}}) {
    for (const float side : {-1.f, 1.f}) {
      const int first = int(corners.size());
      for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        Vec3 normal, point;
        normal[axis] = point[axis] = side;
        point[across] = 2 * uv.x - 1;
        point[up] = 2 * uv.y - 1;
        corners.push_back({point * size / 2.f, normal, uv});
      }
      AddQuad(first, first + 1, first + 2, first + 3);
    }
  }
}

void Facets::AddTurned(std::span<const Vec2> profile) {
  for (size_t ring = 0; ring < profile.size(); ++ring) {
    const Vec2 point = profile[ring], before = profile[ring ? ring - 1 : 0];
    const Vec2 along = Normalized(point - before) + Normalized(profile[std::min(ring + 1, profile.size() - 1)] - point);
    for (int side = 0; side <= kSides; ++side) {
      const Vec2 outwards = Direction(360.f * side / kSides);
      const Vec2 uv(float(side) / kSides, Unlerp(profile.front().y, profile.back().y, point.y));
      const int corner = int(corners.size()), below = corner - kSides - 1;
      corners.push_back({{outwards * point.x, point.y}, Normalized(Vec3(outwards * along.y, -along.x)), uv});
      if (side > 0 && point != before) AddQuad(below - 1, below, corner, corner - 1);
    }
  }
}

// Half of a quad has no area where a profile meets its axis.
void Facets::AddQuad(int a, int b, int c, int d) {
  if (!Near(glm::distance(corners[a].position, corners[b].position), 0)) faces.push_back({a, b, c});
  if (!Near(glm::distance(corners[c].position, corners[d].position), 0)) faces.push_back({a, c, d});
}

void Facets::Place(const ModelPart& part, size_t first_corner) {
  const Quat turn = RotationFromAngles(part.rotation);
  for (Corner& corner : std::span(corners).subspan(first_corner)) {
    corner.position = part.at + turn * (corner.position * part.scale);
    corner.normal = Normalized(turn * (corner.normal / part.scale));
    corner.color = part.color;
  }
}

void Facets::FindEdges() {
  std::map<std::pair<int, int>, size_t> known;
  for (int face = 0; face < int(faces.size()); ++face) {
    for (int i = 0; i < 3; ++i) {
      const int from = faces[face][i], to = faces[face][(i + 1) % 3];
      const auto [edge, is_new] = known.try_emplace(std::minmax(from, to), edges.size());
      if (is_new) {
        edges.push_back({from, to, face});
      } else {
        edges[edge->second].other_face = face;
      }
    }
  }
}

}  // namespace engine
