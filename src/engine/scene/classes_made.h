// The component classes of which an instance has been made in this run, whether by content or by code.
#pragma once

#include <unordered_set>

#include "engine/core/fields.h"

namespace engine {

const std::unordered_set<const ClassInfo*>& ClassesMade();

}  // namespace engine
