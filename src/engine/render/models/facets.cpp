/*
 * Builds the triangles of a model part by part: boxes and turned profiles add corners and faces
 * about the origin, then Place moves the corners just added to where the part stands. Face normals
 * and edges come last, as they need the final corners of all parts. Edges are matched by place and
 * not by index, so that a seam inside one part and a joint between two are treated alike.
 */
#include "engine/render/models/facets.h"

namespace engine {
namespace {

// Rings of a sphere with the most sides: a little more than half as many, as the steps along a ring are shorter.
constexpr int kMostSphereRings = 18;
constexpr int kLeastSphereRings = 4;
// Corners closer than this are in one place, and a surface whose corners turn by less than this angle goes on smoothly.
constexpr float kSamePlace = 1e-4f;
const float kLeastSmoothCosine = std::cos(30 * kRadiansPerDegree);

std::vector<Vec2> HalfCircle(float radius, int sides) {
  // 28 sides give 18 rings, and 8 sides give 5.
  const int rings = std::max(kLeastSphereRings, int(std::lround(float(sides) * kMostSphereRings / Facets::kMostSides)));
  std::vector<Vec2> profile;
  for (int ring = 0; ring <= rings; ++ring) profile.push_back(Direction(180.f * ring / rings - 90) * radius);
  return profile;
}

}  // namespace

Facets::Facets(const std::vector<ModelPart>& parts, int sides) {
  for (int index = 0; index < int(parts.size()); ++index) {
    const ModelPart& part = parts[index];
    const size_t first_corner = corners.size();
    if (part.box) AddBox(*part.box);
    if (part.sphere) AddTurned(HalfCircle(*part.sphere, sides), sides);
    AddTurned(part.profile, sides);
    Place(part, index, first_corner);
  }
  for (const auto [a, b, c] : faces) {
    const Vec3 normal =
        glm::cross(corners[b].position - corners[a].position, corners[c].position - corners[a].position);
    // The winding may run either way, and a mirroring scale reverses it, so the corners' normals
    // decide which side is out. The length stays as it comes, twice the area.
    face_normals.push_back(normal *
                           SignOf(glm::dot(normal, corners[a].normal + corners[b].normal + corners[c].normal)));
  }
  FindEdges();
}

void Facets::AddBox(Vec3 size) {
  // Each side gets four corners of its own, so that its normal stays the same right up to the
  // edge.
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

void Facets::AddTurned(std::span<const Vec2> profile, int sides) {
  for (size_t ring = 0; ring < profile.size(); ++ring) {
    const Vec2 point = profile[ring], before = profile[ring ? ring - 1 : 0];
    const Vec2 along = Normalized(point - before) + Normalized(profile[std::min(ring + 1, profile.size() - 1)] - point);
    // The last corner of a ring lies on the first but has `u` at 1 instead of 0, so the picture
    // does not run backwards across the seam.
    for (int side = 0; side <= sides; ++side) {
      const Vec2 outwards = Direction(360.f * side / sides);
      const Vec2 uv(float(side) / sides, Unlerp(profile.front().y, profile.back().y, point.y));
      const int corner = int(corners.size()), below = corner - sides - 1;
      // The normal lies to the right of the profile's way: straight up, `along` is (0, 1) and it
      // points away from the axis; straight out from the axis, (1, 0), it points down.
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

void Facets::Place(const ModelPart& part, int index, size_t first_corner) {
  const Quat turn = RotationFromAngles(part.rotation);
  for (Corner& corner : std::span(corners).subspan(first_corner)) {
    corner.position = part.at + turn * (corner.position * part.scale);
    // Dividing by the scale, not multiplying, keeps the normal at right angles to a surface that
    // is stretched unevenly.
    corner.normal = Normalized(turn * (corner.normal / part.scale));
    corner.part = index;
  }
}

void Facets::FindEdges() {
  std::map<std::array<float, 3>, int> places;
  std::vector<int> place_of;
  for (const Corner& corner : corners) {
    const Vec3 at = glm::round(corner.position / kSamePlace);
    // A place is named by the first corner found there.
    place_of.push_back(places.try_emplace({at.x, at.y, at.z}, int(place_of.size())).first->second);
  }
  const auto alike = [&](int a, int b) { return glm::dot(corners[a].normal, corners[b].normal) >= kLeastSmoothCosine; };

  std::map<std::pair<int, int>, size_t> known;
  for (int face = 0; face < int(faces.size()); ++face) {
    for (int i = 0; i < 3; ++i) {
      const int from = faces[face][i], to = faces[face][(i + 1) % 3], across = faces[face][(i + 2) % 3];
      const auto [found, is_new] = known.try_emplace(std::minmax(place_of[from], place_of[to]), edges.size());
      Edge* const edge = is_new ? nullptr : &edges[found->second];
      // Both ends must be alike, compared crosswise if the faces run opposite ways along the edge.
      // Two sides of a box meet at 90 degrees, a cosine of 0 against the 0.87 needed, so each
      // keeps an edge of its own with no other face.
      const bool continues = edge && edge->other_face == kNoFace &&
                             (place_of[edge->from] == place_of[from] ? alike(edge->from, from) && alike(edge->to, to)
                                                                     : alike(edge->from, to) && alike(edge->to, from));
      if (continues) {
        edge->other_face = face;
        edge->other_across = across;
      } else {
        edges.push_back({from, to, face, kNoFace, across});
      }
    }
  }
}

}  // namespace engine
