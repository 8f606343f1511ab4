// Glyphs of the installed colour emoji font, which SVG text would draw black.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/data.h"
#include "engine/core/math.h"

namespace cook {

// The font's own size, in pixels: an emoji shown wider is blurred.
inline constexpr engine::Vec2 kEmojiSize{136, 128};

// An SVG <image> of one emoji, `width` wide. Throws DataError when the font has no such glyph.
std::string EmojiMarkup(std::string_view emoji, engine::Vec2 center, float width, engine::Origin origin);

}  // namespace cook
