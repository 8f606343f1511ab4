/*
 * Collects Position() or LocalPosition() of each node through one shared loop that is handed the
 * getter.
 */
#include "toolkit/shortcuts/enumerable_extensions.h"

namespace Additions::Extensions::ListExtensions {
namespace {

// The order is kept, so the result matches `nodes` index by index.
std::vector<Vec3> Each(const std::vector<Ref<Node>>& nodes, Vec3 (Node::*position)() const) {
  std::vector<Vec3> positions;
  for (const Ref<Node>& node : nodes) positions.push_back((*node.*position)());
  return positions;
}

}  // namespace

std::vector<Vec3> Positions(const std::vector<Ref<Node>>& nodes) { return Each(nodes, &Node::Position); }
std::vector<Vec3> LocalPositions(const std::vector<Ref<Node>>& nodes) { return Each(nodes, &Node::LocalPosition); }

}  // namespace Additions::Extensions::ListExtensions
