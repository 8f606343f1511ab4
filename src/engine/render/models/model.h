// A model is a lit thing in three dimensions, put together from boxes, spheres and turned profiles. Models hide one
// another by depth, whatever their order. The light comes from above and behind the eye's left shoulder. Turned parts
// go round in as few sides as keep them round at the size they are shown at, and one out of view costs nothing. Models
// of the same parts share their triangles, whatever their colours, and only the faces turned to the eye are sent.
//   Model: {parts: [{box: [2, 0.2, 1], color: mint}, {sphere: 0.4, at: [0, 0.5, 0], color: pink}], gloss: 0.5}
#pragma once

#include "engine/render/drawable.h"

namespace engine {

class ModelShape;
class ModelSight;

struct ModelPart {
  RECORD(box, sphere, profile, at, rotation, scale, color);

  std::optional<Vec3> box;      // its size
  std::optional<float> sphere;  // its radius
  // Points of (radius, z), from low z to high, turned about the z axis. A point given twice is a sharp edge.
  std::vector<Vec2> profile;
  Vec3 at, rotation, scale{1};
  Color color;
};

// The material's picture is wrapped round spheres and profiles, and laid on each side of a box.
class Model : public Drawable {
 public:
  AUTHORED(Model, Drawable, parts, gloss);

  Model() { material.depth = Depth::Written; }

  Box LocalBox() const override;
  void Draw(Batch& batch) override;
  // Its soft outline and its highlight.
  bool DrawsOverSolids() const override { return true; }
  void DrawOverSolids(Batch& batch) override;

  std::vector<ModelPart> parts;  // read once, when it is first looked for in a view
  float gloss = 0;               // how bright its highlight is

 private:
  // Taken when it is first looked for, with the colours of its parts.
  ModelShape& Shape() const;
  // How many sides the turned parts need to look round where the batch shows them.
  int SidesFor(const Batch& batch) const;

  mutable std::shared_ptr<ModelShape> _shape;
  mutable std::vector<Color> _colors;  // of each part
  std::shared_ptr<ModelSight> _sight;  // as it was last drawn
  bool _is_drawn = false;              // in this picture, and not yet over the solids
};

}  // namespace engine
