// Smaller copies of premultiplied texels, rows in either order.
#pragma once

#include <vector>

#include "engine/render/page.h"

namespace engine {

// Each texel the mean of the texels that it covers, in part or whole. No side grows.
std::vector<Pixel> Resampled(const std::vector<Pixel>& pixels, IVec2 size, IVec2 new_size);

// Each texel the mean of a block of two by two. A last odd row or column is left out.
IVec2 HalfOf(IVec2 size);
std::vector<Pixel> Halved(const std::vector<Pixel>& pixels, IVec2 size);

}  // namespace engine
