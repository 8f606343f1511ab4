// Characters and their styles, read from UTF-8. The tags are <b>, <i>, <color=pink> (any colour that content may
// name) and <size=40>, each closed by </...>. Whatever is no such tag is shown as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A damaged byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

struct CharacterStyle {
  std::optional<Color> color;
  std::optional<float> size;
  bool bold = false;
  bool italic = false;

  bool operator==(const CharacterStyle&) const = default;
};

struct StyledText {
  static StyledText Plain(std::string_view text);
  static StyledText FromMarkup(std::string_view text);

  std::u32string characters;
  std::vector<CharacterStyle> styles;  // one for each character
};

}  // namespace engine
