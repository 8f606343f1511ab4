// Finds nodes by class, or by the queries of docs/driver.md. Mistakes are thrown.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace drive {

struct Match {
  // Those of the matched component; of all its components for a node that was found by name.
  engine::Data Fields() const;

  engine::Node* node;
  engine::Component* component = nullptr;
};

// In tree order, one for each node.
std::vector<Match> FindByClass(std::string_view name, bool inactive_too);
std::vector<Match> FindByQuery(std::string_view query, bool inactive_too);

// The engine's screen point for the protocol's [x, y] or query.
engine::Vec2 PointOf(const engine::Data& spot);

}  // namespace drive
