// Glyphs as they were last needed, rasterised on first use at about the size at which they are seen.
#pragma once

#include "engine/render/page.h"

namespace engine {

class Font;

struct GlyphPicture {
  const Page* page = nullptr;  // none for a glyph without ink
  Rect uv;
  Rect box;  // in ems, from the pen
};

// `pixels` to the em; `swell` is the width of an outline, in ems.
const GlyphPicture& FindGlyph(const Font& font, uint32_t glyph, float pixels, float swell);

}  // namespace engine
