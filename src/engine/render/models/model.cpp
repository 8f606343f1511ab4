#include "engine/render/models/model.h"

#include "engine/render/models/facets.h"
#include "engine/render/models/model_shape.h"

namespace engine {
namespace {

const Vec3 kTowardsLight = Normalized(Vec3(-0.35f, 0.7f, -0.65f));
constexpr Color kShade{0.7f, 0.66f, 0.84f};  // shadows are violet, never grey
constexpr float kFullyLitFrom = 0.68f;       // the cosine at which a face shows its own colour
constexpr float kHighlightSharpness = 24;
// How far, in pixels, the straight side of a turned part may fall inside the true curve: less than half a pixel is lost
// in the soft outline.
constexpr float kMostFlattening = 0.4f;
constexpr int kLeastSides = 8;
constexpr int kSidesStep = 4;  // so that a turned part keeps its quarters

}  // namespace

// One view of a model: its lit corners, the triangles that face the eye, its soft outline and its highlight. Only
// the corners of faces turned to the eye are lit and sent. A model that stands still before a still camera is seen
// the same way frame after frame, so a sight is kept while they stay.
class ModelSight {
 public:
  ModelSight(const Facets& facets, std::span<const Color> colors, const Mat4& to_world, const DrawList& list)
      : _facets(facets),
        _colors(colors),
        _to_world(to_world),
        _turn(to_world),
        _projection(list.projection),
        _viewport(list.viewport.Size()),
        _from_screen(glm::inverse(list.projection)),
        _eye(-_from_screen[2]) {
    _places.reserve(facets.corners.size());
    for (const Facets::Corner& corner : facets.corners) _places.emplace_back(to_world * Vec4(corner.position, 1));
    _drawn_as.assign(facets.corners.size(), kNotDrawn);
    _shows.reserve(facets.faces.size());
    for (size_t i = 0; i < facets.faces.size(); ++i) {
      const std::array<int, 3>& face = facets.faces[i];
      _shows.push_back(glm::dot(_turn * facets.face_normals[i], TowardsEye(_places[face[0]])) > 0);
      if (!_shows.back()) continue;
      for (const int corner : face) {
        if (_drawn_as[corner] == kNotDrawn) {
          _drawn_as[corner] = int(lit.size());
          _normals.push_back(NormalOf(corner));
          lit.push_back(Lit(corner, _normals.back()));
        }
        triangles.push_back(_drawn_as[corner]);
      }
    }
  }

  bool Sees(const Facets& facets, const Mat4& to_world, const DrawList& list) const {
    return &facets == &_facets && to_world == _to_world && list.projection == _projection &&
           list.viewport.Size() == _viewport;
  }

  const std::vector<Vertex>& Highlights(float gloss) {
    if (_highlights.empty() || gloss != _gloss) {
      _gloss = gloss;
      _highlights = lit;
      for (size_t i = 0; i < lit.size(); ++i) {
        const Vec3 halfway = Normalized(kTowardsLight + Normalized(TowardsEye(lit[i].position)));
        _highlights[i].color =
            kWhite.WithAlpha(gloss * std::pow(Saturate(glm::dot(_normals[i], halfway)), kHighlightSharpness));
      }
    }
    return _highlights;
  }

  // Smooths the outline with strips that fade out over one pixel.
  void AddFringe(Batch& batch, const Page* page) {
    if (!_has_fringe) MakeFringe();
    batch.AddTriangles(page, _strips, _strip_indices);
  }

  std::vector<Vertex> lit;     // the corners drawn
  std::vector<int> triangles;  // of those

 private:
  static constexpr int kNotDrawn = -1;

  Vec3 NormalOf(int corner) const { return Normalized(_turn * _facets.corners[corner].normal); }

  Vertex Lit(int corner, Vec3 normal) const {
    const Facets::Corner& own = _facets.corners[corner];
    return {_places[corner], own.uv,
            _colors[own.part] * Lerp(kShade, kWhite, Unlerp(-0.3f, kFullyLitFrom, glm::dot(normal, kTowardsLight)))};
  }

  // An edge of the outline may be one of a face turned away, which is lit only for it.
  Vertex VertexOf(int corner) const {
    return _drawn_as[corner] == kNotDrawn ? Lit(corner, NormalOf(corner)) : lit[_drawn_as[corner]];
  }

  void MakeFringe() {
    _has_fringe = true;
    for (const Facets::Edge& edge : _facets.edges) {
      const bool other_shows = edge.other_face != Facets::kNoFace && _shows[edge.other_face];
      if (_shows[edge.face] == other_shows) continue;
      const Vertex from = VertexOf(edge.from), to = VertexOf(edge.to),
                   inner = VertexOf(other_shows ? edge.other_across : edge.across);
      const Vec2 start = ToPixels(from), along = Normalized(ToPixels(to) - start), across(along.y, -along.x);
      const Vec2 outwards = across * -SignOf(glm::dot(across, ToPixels(inner) - start));
      const int first = int(_strips.size());
      _strips.insert(_strips.end(), {from, to, FadedBeside(to, outwards), FadedBeside(from, outwards)});
      _strip_indices.insert(_strip_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
  }

  Vec3 TowardsEye(Vec3 point) const { return Vec3(_eye) - point * _eye.w; }

  Vec2 ToPixels(const Vertex& vertex) const {
    const Vec4 projected = _projection * Vec4(vertex.position, 1);
    return Vec2(projected) / projected.w * _viewport / 2.f;
  }

  Vertex FadedBeside(const Vertex& vertex, Vec2 pixels) const {
    const float depth = (_projection * Vec4(vertex.position, 1)).w;
    const Vec3 shift = _from_screen * Vec4(pixels * 2.f / _viewport * depth, 0, 0);
    return {vertex.position + shift, vertex.uv, kClear};
  }

  const Facets& _facets;
  std::span<const Color> _colors;  // of each part
  Mat4 _to_world;
  glm::mat3 _turn;
  Mat4 _projection;
  Vec2 _viewport;
  Mat4 _from_screen;
  Vec4 _eye;                   // without perspective, a direction
  std::vector<Vec3> _places;   // of every corner, in the world
  std::vector<int> _drawn_as;  // each corner's index among those drawn
  std::vector<Vec3> _normals;  // of those drawn
  std::vector<bool> _shows;
  bool _has_fringe = false;
  std::vector<Vertex> _strips;
  std::vector<int> _strip_indices;
  float _gloss = 0;
  std::vector<Vertex> _highlights;
};

REGISTER(Model);

Box Model::LocalBox() const { return Shape().GetExtent().box; }

ModelShape& Model::Shape() const {
  if (!_shape) {
    _shape = ModelShape::Of(parts);
    _colors.clear();
    for (const ModelPart& part : parts) _colors.push_back(part.color);
  }
  return *_shape;
}

int Model::SidesFor(const Batch& batch) const {
  const ModelShape::Extent& extent = Shape().GetExtent();
  const Mat4& to_world = batch.Transform();
  float pixels_per_unit = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 at(corner & 1 ? extent.box.max.x : extent.box.min.x, corner & 2 ? extent.box.max.y : extent.box.min.y,
                  corner & 4 ? extent.box.max.z : extent.box.min.z);
    pixels_per_unit = std::max(pixels_per_unit, batch.PixelsPerWorldUnit(to_world * Vec4(at, 1)));
  }
  const float stretch = std::max({glm::length(to_world[0]), glm::length(to_world[1]), glm::length(to_world[2])});
  const float radius = extent.widest_turn * stretch * pixels_per_unit;
  if (radius <= kMostFlattening) return kLeastSides;
  // A side of a circle of n sides falls short of it by r (1 - cos(pi / n)) in the middle.
  const float needed = kPi / std::acos(1 - kMostFlattening / radius);
  return Clamp(int(std::ceil(needed / kSidesStep)) * kSidesStep, kLeastSides, Facets::kMostSides);
}

void Model::Draw(Batch& batch) {
  const Facets& facets = Shape().FacetsWith(SidesFor(batch));
  if (!_sight || !_sight->Sees(facets, batch.Transform(), batch.List())) {
    _sight = std::make_shared<ModelSight>(facets, _colors, batch.Transform(), batch.List());
  }
  _is_drawn = true;
  batch.SetTransform(Mat4());
  batch.AddTriangles(material.GetPage(), _sight->lit, _sight->triangles);
}

void Model::DrawOverSolids(Batch& batch) {
  if (!std::exchange(_is_drawn, false)) return;
  batch.SetTransform(Mat4());
  batch.SetDepth(std::min(material.depth, Depth::Tested));
  _sight->AddFringe(batch, material.GetPage());
  if (gloss > 0) {
    batch.SetTint(kWhite);
    batch.AddTriangles(nullptr, _sight->Highlights(gloss), _sight->triangles);
  }
}

}  // namespace engine
