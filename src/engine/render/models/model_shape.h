// The shape of a model's parts, without their colours. Models of the same parts, as the pins of a lane are, hold one
// shape between them: it is made for the first that is drawn, its triangles for each number of sides are made once for
// all of them, and it goes with the last model that holds it. Each model keeps its own place, turn and colours.
#pragma once

#include <map>
#include <memory>

#include "engine/render/models/model.h"

namespace engine {

struct Facets;

class ModelShape {
 public:
  // What is known of the parts without making their triangles: a box around them all, and the widest that a turned
  // part reaches from its axis.
  struct Extent {
    Box box;
    float widest_turn = 0;
  };

  static std::shared_ptr<ModelShape> Of(const std::vector<ModelPart>& parts);
  // How many shapes the models hold between them.
  static size_t Count();

  ModelShape(const ModelShape&) = delete;
  ModelShape& operator=(const ModelShape&) = delete;
  ~ModelShape();

  const Extent& GetExtent() const { return _extent; }
  const Facets& FacetsWith(int sides);

 private:
  using Key = std::vector<uint32_t>;  // the bits of every number of the parts that is not a colour
  using Known = std::map<Key, std::weak_ptr<ModelShape>>;

  ModelShape(const std::vector<ModelPart>& parts, Known::iterator entry);
  static Known& KnownShapes();

  std::vector<ModelPart> _parts;
  Extent _extent;
  std::map<int, std::unique_ptr<const Facets>> _facets;  // by sides
  Known::iterator _entry;
};

}  // namespace engine
