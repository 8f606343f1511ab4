// The outline of what a picture covers, for a PolygonCollider to take: the edge of its largest opaque patch, cut down
// to a few corners.
#pragma once

#include <vector>

#include "engine/render/page.h"

namespace cook {

// Texels count as covered from half their opacity on. The corners come in texel units from the top left, y down, the
// covered side on the right, and are at most `most_corners` (at least 3). Empty when nothing is covered.
std::vector<engine::Vec2> TraceOutline(const std::vector<engine::Pixel>& texels, engine::IVec2 size, int most_corners);

}  // namespace cook
