// Reads the `bones` and `slots` of a skeleton's files.
#pragma once

#include <span>

#include "engine/animation/skeleton/rig.h"
#include "engine/core/data.h"

namespace engine {

// The rig at rest as it is drawn. Throws DataError.
Rig ReadRig(std::span<const Data> files);

}  // namespace engine
