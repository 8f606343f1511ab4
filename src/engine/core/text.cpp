/*
 * Splits, trims, rewrites and parses texts. The functions that return views return parts of the
 * caller's memory, which must outlive them; Lowered and Replaced build new strings.
 */
#include "engine/core/text.h"

#include <charconv>

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  // Blanks and a leading plus are not skipped, and stopping early counts as failure, so "12 " and
  // "12px" give nothing, as does a number out of range.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // "a,,b" gives "a" and "" here and "b" after the loop; a text that ends in the separator gets an
  // empty last piece.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
  for (size_t i = 0; i < text.size(); ++i) {
    // In UTF-8 the bytes 10xxxxxx continue a character. The cut falls before the start of the
    // character after the last one wanted, so none is split.
    const bool starts_character = (text[i] & 0xc0) != 0x80;
    if (starts_character && count-- == 0) return text.substr(0, i);
  }
  return text;
}

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lowered;
}

std::string Replaced(std::string_view text, std::string_view what, std::string_view with) {
  std::string result;
  // An empty `what` would match at 0 forever. The search goes on behind each match, so inserted
  // text is not replaced again.
  for (size_t at; !what.empty() && (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size())) {
    result.append(text.substr(0, at)).append(with);
  }
  return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

}  // namespace engine
