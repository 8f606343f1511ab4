// The commands that only look. Each takes the request and gives the members that it adds to the answer.
#pragma once

#include "engine/core/data.h"

namespace drive {

engine::Data FindNodes(const engine::Data& request);
engine::Data ListTree(const engine::Data& request);
engine::Data ListOver(const engine::Data& request);
engine::Data LocatePoint(const engine::Data& request);
engine::Data ListSettings(const engine::Data& request);
engine::Data ListSounds(const engine::Data& request);
engine::Data ListClasses(const engine::Data& request);
engine::Data TakeShot(const engine::Data& request);

}  // namespace drive
