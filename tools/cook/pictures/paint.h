// The colours that drawings may name: the palette's, hexadecimal ones, and shade(...) and light(...) of any of them.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace cook {

// "pink", "#ff6f9c", "shade(pink)", "light(shade(#fa0), 0.3)". None when the text is no colour.
std::optional<engine::Color> ReadPaint(std::string_view text);

}  // namespace cook
