/*
 * Reads a colour written plainly or inside nested shade(...) and light(...) calls. ReadPaint
 * strips the outer call, reads what is inside by calling itself, and blends on the way out, so the
 * innermost colour is settled first and its alpha is kept throughout.
 */
#include "cook/pictures/paint.h"

#include <charconv>

namespace cook {
namespace {

using engine::Color;

constexpr float kUsualShade = 0.2f;
constexpr float kUsualLight = 0.4f;
// Shade deepens a colour and leans to violet; mixing in black would make it muddy.
constexpr Color kShadeTint = Color::Hex(0x5a3c82);

Color Shaded(Color color, float amount) {
  const Color deepened = engine::Lerp(color, color * color, amount * 1.5f);
  return engine::Lerp(deepened, deepened * kShadeTint, amount).WithAlpha(color.a);
}

}  // namespace

std::optional<Color> ReadPaint(std::string_view text) {
  const bool shade = text.starts_with("shade(");
  if (!(shade || text.starts_with("light(")) || !text.ends_with(')')) return Color::Parse(text);

  std::string_view inner = text.substr(text.find('(') + 1);
  inner.remove_suffix(1);
  float amount = shade ? kUsualShade : kUsualLight;
  // A comma counts only if no bracket closes the text: in shade(light(pink, 0.3)) it belongs to
  // the inner call, and shade keeps its usual 0.2.
  if (const size_t comma = inner.rfind(','); comma != std::string_view::npos && !inner.ends_with(')')) {
    const std::string_view number = inner.substr(std::min(inner.find_first_not_of(' ', comma + 1), inner.size()));
    if (std::from_chars(number.begin(), number.end(), amount).ec != std::errc()) return std::nullopt;
    inner = inner.substr(0, comma);
  }
  const std::optional<Color> color = ReadPaint(inner);
  if (!color) return std::nullopt;
  return shade ? Shaded(*color, amount) : engine::Lerp(*color, engine::kWhite.WithAlpha(color->a), amount);
}

}  // namespace cook
