/*
 * Finds or makes the one shape that models of equal parts share. Of turns the parts into a key of
 * bits and looks it up in a map of weak pointers, so the map itself keeps no shape alive. A new
 * shape measures its extent at once, but makes triangles only when FacetsWith first asks for a
 * number of sides. Its destructor takes its entry out of the map again.
 */
#include "engine/render/models/model_shape.h"

#include <bit>

#include "engine/render/models/facets.h"

namespace engine {
namespace {

// Bits order strictly even for a NaN, which as a float would upset the map; 0 and -0 merely give
// two shapes.
void AddTo(std::vector<uint32_t>& key, std::span<const float> numbers) {
  for (const float number : numbers) key.push_back(std::bit_cast<uint32_t>(number));
}

void AddTo(std::vector<uint32_t>& key, const Vec3& vector) { AddTo(key, {&vector.x, 3}); }

ModelShape::Extent ExtentOf(const std::vector<ModelPart>& parts) {
  ModelShape::Extent extent{Box{Vec3(INFINITY), Vec3(-INFINITY)}};
  for (const ModelPart& part : parts) {
    Box own{Vec3(INFINITY), Vec3(-INFINITY)};
    if (part.box) own = own.Including(-*part.box / 2.f).Including(*part.box / 2.f);
    if (part.sphere) own = own.Including(Vec3(-*part.sphere)).Including(Vec3(*part.sphere));
    // Only spheres and profiles count here, so a model of plain boxes keeps a widest turn of 0.
    float turn = part.sphere.value_or(0);
    for (const Vec2& point : part.profile) {
      own = own.Including({-point.x, -point.x, point.y}).Including({point.x, point.x, point.y});
      turn = std::max(turn, std::abs(point.x));
    }
    // A part with no geometry is still inside out here, and its infinities would spoil the whole
    // box.
    if (own.min.x > own.max.x) continue;
    extent.widest_turn = std::max(
        extent.widest_turn, turn * std::max({std::abs(part.scale.x), std::abs(part.scale.y), std::abs(part.scale.z)}));
    const Quat rotation = RotationFromAngles(part.rotation);
    // Each bit of the number picks a side: corner 5, binary 101, takes the greatest x, the least y
    // and the greatest z.
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 at(corner & 1 ? own.max.x : own.min.x, corner & 2 ? own.max.y : own.min.y,
                    corner & 4 ? own.max.z : own.min.z);
      extent.box = extent.box.Including(part.at + rotation * (at * part.scale));
    }
  }
  if (extent.box.min.x > extent.box.max.x) extent.box = {};
  return extent;
}

}  // namespace

std::shared_ptr<ModelShape> ModelShape::Of(const std::vector<ModelPart>& parts) {
  Key key;
  for (const ModelPart& part : parts) {
    // Which kinds the part has, and how many points its profile, so that no two shapes give the same numbers.
    key.push_back(uint32_t(part.box.has_value()) | uint32_t(part.sphere.has_value()) << 1);
    key.push_back(uint32_t(part.profile.size()));
    if (part.box) AddTo(key, *part.box);
    if (part.sphere) AddTo(key, {&*part.sphere, 1});
    for (const Vec2& point : part.profile) AddTo(key, {&point.x, 2});
    AddTo(key, part.at);
    AddTo(key, part.rotation);
    AddTo(key, part.scale);
  }
  // A new key gets an empty pointer, whose lock fails, so the shape is made below. Map iterators
  // outlast other insertions and removals, so the shape can keep this one for its destructor.
  const Known::iterator entry = KnownShapes().try_emplace(std::move(key)).first;
  if (std::shared_ptr<ModelShape> known = entry->second.lock()) return known;
  std::shared_ptr<ModelShape> shape(new ModelShape(parts, entry));
  entry->second = shape;
  return shape;
}

size_t ModelShape::Count() { return KnownShapes().size(); }

ModelShape::Known& ModelShape::KnownShapes() {
  // Never destroyed, so that a shape released while the program's statics are torn down can still
  // erase its entry.
  static auto& known = *new Known;
  return known;
}

ModelShape::ModelShape(const std::vector<ModelPart>& parts, Known::iterator entry)
    : _parts(parts), _extent(ExtentOf(parts)), _entry(entry) {}

ModelShape::~ModelShape() { KnownShapes().erase(_entry); }

const Facets& ModelShape::FacetsWith(int sides) {
  std::unique_ptr<const Facets>& facets = _facets[sides];
  if (!facets) facets = std::make_unique<Facets>(_parts, sides);
  return *facets;
}

}  // namespace engine
