/*
 * Checks a list of triangles once, as it is built, and derives its box and rim, which then hold
 * for good as the lists never change.
 */
#include "engine/render/geometry.h"

namespace engine {

Geometry::Geometry(std::vector<Vec3> points, std::vector<int> triangles, std::vector<Vec2> uvs)
    : _points(std::move(points)), _triangles(std::move(triangles)), _uvs(std::move(uvs)) {
  if (_uvs.empty()) _uvs.assign(_points.begin(), _points.end());
  if (_uvs.size() != _points.size()) throw std::invalid_argument("give texture coordinates for all points or none");
  // A negative index turns into a huge size_t, so one comparison rejects it too. This must pass
  // before FindRim, which looks points up unchecked.
  if (_triangles.size() % 3 != 0 ||
      std::ranges::any_of(_triangles, [this](int index) { return size_t(index) >= _points.size(); })) {
    throw std::invalid_argument(fmt::format("each triangle needs three indices below {}", _points.size()));
  }
  if (!_points.empty()) _bounds = {_points.front(), _points.front()};
  for (Vec2 point : _points) _bounds = _bounds.Including(point);
  FindRim();
}

Asset<Geometry> Geometry::Make(std::vector<Vec3> points, std::vector<int> triangles, std::vector<Vec2> uvs) {
  return std::make_shared<Geometry>(std::move(points), std::move(triangles), std::move(uvs));
}

// With every triangle turned anticlockwise, an inner edge is walked once each way.
void Geometry::FindRim() {
  std::set<std::pair<int, int>> unmatched;
  for (size_t i = 0; i < _triangles.size(); i += 3) {
    int a = _triangles[i], b = _triangles[i + 1], c = _triangles[i + 2];
    if (glm::cross(_points[b] - _points[a], _points[c] - _points[a]).z < 0) std::swap(b, c);
    for (auto [from, to] : {Edge{a, b}, Edge{b, c}, Edge{c, a}}) {
      // Triangles 0 1 2 and 0 2 3, both anticlockwise: 0 to 2 finds 2 to 0 and removes it, which
      // leaves the four outer edges.
      if (!unmatched.erase({to, from})) unmatched.emplace(from, to);
    }
  }
  for (auto [from, to] : unmatched) _rim.push_back({from, to});
}

}  // namespace engine
