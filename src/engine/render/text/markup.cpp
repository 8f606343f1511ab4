/*
 * Converts between UTF-8 and code points, and reads markup into characters with a style for each.
 * FromMarkup offers whatever stands between angle brackets to OpenTags, which either changes its
 * state or refuses; refused text is taken as ordinary characters. OpenTags counts open bold and
 * italic tags and stacks colours and sizes, so the innermost value applies.
 */
#include "engine/render/text/markup.h"

#include <bit>
#include <charconv>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = uint8_t(text.front());
  text.remove_prefix(1);
  // The leading one bits give the sequence's length: none for ASCII, while a single one marks a
  // continuation byte, which cannot start a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  // Keeps the lead's payload bits. For E2 82 AC that is 2, and two steps of six bits make it 0x82
  // and then 0x20AC.
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The unexpected byte stays in `text`, to be read as the start of the next character.
    if (text.empty() || std::countl_one(uint8_t(text.front())) != 1) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character <= kLastCharacter ? character : kReplacement;
}

// The tags that are open, innermost last.
class OpenTags {
 public:
  // False if `tag` (what stands between the angle brackets) means nothing.
  bool Apply(std::string_view tag) { return tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag); }

  CharacterStyle Style() const {
    CharacterStyle style{.bold = _bold > 0, .italic = _italic > 0};
    if (!_colors.empty()) style.color = _colors.back();
    if (!_sizes.empty()) style.size = _sizes.back();
    return style;
  }

 private:
  bool Open(std::string_view tag) {
    // Counting up always leaves a positive number, so this returns true.
    if (tag == "b" || tag == "i") return ++(tag == "b" ? _bold : _italic) > 0;
    // Without an '=' this is the whole tag, which the prefix tests below then refuse.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=")) {
      const std::optional<Color> color = Color::Parse(value);
      if (color) _colors.push_back(*color);
      return color.has_value();
    }
    float size = 0;
    // If no number can be read, `size` stays 0 and the tag is refused.
    if (tag.starts_with("size=")) std::from_chars(value.data(), value.data() + value.size(), size);
    if (!std::isfinite(size) || size <= 0) return false;
    _sizes.push_back(size);
    return true;
  }

  // Kinds close independently, so <b><i></b></i> works. Closing what is not open is refused and
  // thus shown.
  bool Close(std::string_view name) {
    if (name == "b" && _bold > 0) {
      --_bold;
    } else if (name == "i" && _italic > 0) {
      --_italic;
    } else if (name == "color" && !_colors.empty()) {
      _colors.pop_back();
    } else if (name == "size" && !_sizes.empty()) {
      _sizes.pop_back();
    } else {
      return false;
    }
    return true;
  }

  int _bold = 0, _italic = 0;
  std::vector<Color> _colors;
  std::vector<float> _sizes;
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    const int more = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The cast to char keeps the low byte: for 0x20AC `more` is 2, 0xFF80 >> 2 ends in E0, and the
    // top bits add 2 to make E2.
    const unsigned lead = more == 0 ? 0 : 0xFF80 >> more;
    bytes += char(lead | character >> 6 * more);
    for (int i = more - 1; i >= 0; --i) bytes += char(0x80 | (character >> 6 * i & 0x3F));
  }
  return bytes;
}

StyledText StyledText::Plain(std::string_view text) {
  StyledText result{.characters = DecodeUtf8(text)};
  result.styles.resize(result.characters.size());
  return result;
}

StyledText StyledText::FromMarkup(std::string_view text) {
  StyledText result;
  OpenTags tags;
  while (!text.empty()) {
    const size_t end = text.front() == '<' ? text.find('>') : text.npos;
    if (end != text.npos && tags.Apply(text.substr(1, end - 1))) {
      text.remove_prefix(end + 1);
    } else {
      // Only one character is taken after a refusal, so in "<3 <b>" the '<' is shown and the later
      // <b> still counts.
      result.characters += TakeCharacter(text);
      result.styles.push_back(tags.Style());
    }
  }
  return result;
}

}  // namespace engine
