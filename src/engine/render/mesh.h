// A mesh shows triangles, plain or covered with its material's picture. In content:
//   Mesh: {geometry: {points: [[0, 0], [2, 0], [0, 2]], triangles: [0, 1, 2]}, material: {picture: paper}}
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/geometry.h"

namespace engine {

template <>
struct Coding<Asset<Geometry>> {
  static void Read(Asset<Geometry>& geometry, const Data& data, FieldReader& reader);
  static Data Write(const Asset<Geometry>& geometry, const FieldWriter& writer);
};

class Mesh : public Drawable {
 public:
  AUTHORED(Mesh, Drawable, geometry);

  Rect LocalBounds() const override { return geometry ? geometry->Bounds() : Rect(); }
  void Draw(Batch& batch) override;

  Asset<Geometry> geometry;
};

}  // namespace engine
