/*
 * Keeps a text's shape and layout between frames and draws them. Shape runs again when the text,
 * markup flag or font differs from last time, and LaidOut places the glyphs again when the format
 * or box does. Both compare values, so the public fields may be set directly. DrawLetters goes
 * through LaidOut, which calls Shape first.
 */
#include "engine/render/text/lettering.h"

#include "engine/render/batch.h"
#include "engine/render/text/font.h"
#include "engine/render/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr float kBoldSwell = 0.025f;
constexpr float kItalicSlant = 0.2f;

void DrawGlyph(Batch& batch, const PlacedGlyph& glyph, float pixels_per_unit, float swell, Color color) {
  const GlyphPicture& picture =
      FindGlyph(*glyph.font, glyph.id, glyph.size * pixels_per_unit, swell + (glyph.style.bold ? kBoldSwell : 0));
  if (!picture.page) return;
  // Italics shear about the baseline: a corner half an em up moves 0.1 em to the right.
  const auto corner = [&](float x, float y) {
    return WithZ(glyph.pen + Vec2(x + (glyph.style.italic ? y * kItalicSlant : 0), y) * glyph.size);
  };
  const Rect& box = picture.box;
  batch.AddQuad(picture.page,
                {corner(box.min.x, box.min.y), corner(box.max.x, box.min.y), corner(box.max.x, box.max.y),
                 corner(box.min.x, box.max.y)},
                picture.uv, color);
}

}  // namespace

TextFormat Lettering::Format() const {
  // Relies on the order of TextAlign, three to a row from the top: `right` is 5, which gives (2,
  // 1) and, halved, (1, 0.5).
  const int place = static_cast<int>(align);
  return {.size = size,
          .min_size = min_size.value_or(size / 2),
          .align = Vec2(place % 3, 2 - place / 3) / 2.f,
          .wrap = wrap};
}

void Lettering::Shape() {
  if (_shaped_from && _shaped_from->first == text && _shaped_from->second == markup && _shaped_with == font) return;
  _shaped_with = font;
  _shaped_from = {text, markup};
  // The old layout came from the old shape, so it is void even if box and format are unchanged.
  _laid_out_for.reset();
  if (Font* face = font ? font.get() : Font::Default())
    _shaped = ShapedText(markup ? StyledText::FromMarkup(text) : StyledText::Plain(text), *face);
}

Vec2 Lettering::Measure(float width) {
  Shape();
  return _shaped.Measure(Format(), width);
}

const TextLayout& Lettering::LaidOut(const Rect& box) {
  Shape();
  const std::pair wanted(Format(), box);
  if (std::exchange(_laid_out_for, wanted) != wanted) _layout = _shaped.LayOut(wanted.first, box);
  return _layout;
}

void Lettering::DrawLetters(Batch& batch, const Rect& box, Color ink) {
  const TextLayout& layout = LaidOut(box);
  const float pixels_per_unit = batch.PixelsPerUnit();
  // Written this way round so that NaN returns too.
  if (!(pixels_per_unit > 0)) return;
  // Outlines all go in before the letters, so that none covers a neighbouring letter.
  for (const PlacedGlyph& glyph : layout.glyphs) {
    if (outline > 0 && !glyph.font->IsColored())
      DrawGlyph(batch, glyph, pixels_per_unit, outline / size, outline_color);
  }
  for (const PlacedGlyph& glyph : layout.glyphs) {
    DrawGlyph(batch, glyph, pixels_per_unit, 0, glyph.font->IsColored() ? kWhite : glyph.style.color.value_or(ink));
  }
}

}  // namespace engine
