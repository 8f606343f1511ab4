// Spells out the short cuts of the scene format (template, include, each, repeat, with, without), leaving a plain tree
// in which every node has its name, its own keys and its `children`.
#pragma once

#include <set>
#include <string>

#include "engine/content/catalog.h"

namespace engine {

inline constexpr std::string_view kTemplateKind = "template";

// Both throw DataError.
Data::List ExpandNodes(const Data& nodes);
Data ExpandTemplate(const ContentEntry& entry);

// The templates that some expanded node has been based on so far.
const std::set<std::string>& TemplatesUsedAsBases();

}  // namespace engine
