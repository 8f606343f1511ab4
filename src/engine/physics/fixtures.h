// Turns the engine's shapes into Box2D's.
#pragma once

#include "engine/physics/box2d.h"
#include "engine/physics/convex.h"

namespace engine {

// Adds the fixtures that make up `shape`, which is in the host's space. One too small to be solid gives none.
void AddFixtures(b2Body& host, const Convex& shape, b2FixtureDef definition, std::vector<b2Fixture*>& fixtures);

}  // namespace engine
