/*
 * Splits phrases into words that readers take one by one, and holds the small helpers for numbers,
 * points and paired names. The words are copies, so they do not depend on the text they came from.
 */
#include "engine/animation/skeleton/reading/words.h"

#include <charconv>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view kSeparators = " ,\n";

}  // namespace

Words::Words(std::string_view text) { Append(text); }

Words::Words(const Data& phrase) {
  if (phrase.IsNull() || phrase.IsList()) {
    // Items are split as well, so the list ["head 8", "crouch"] reads like "head 8, crouch".
    for (const Data& item : phrase.Items()) Append(item.AsText());
  } else {
    Append(phrase.IsNumber() ? phrase.AsText() : phrase.Text());
  }
}

void Words::Append(std::string_view text) {
  for (size_t start = text.find_first_not_of(kSeparators); start != std::string_view::npos;) {
    const size_t end = text.find_first_of(kSeparators, start);
    _words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSeparators, end);
  }
}

// Stops at the first word that is not a number and leaves it for the next Take; the result may be
// empty.
std::vector<float> Words::TakeNumbers() {
  std::vector<float> numbers;
  for (; !AtEnd(); ++_next) {
    const std::optional<float> number = AsNumber(_words[_next]);
    if (!number) break;
    numbers.push_back(*number);
  }
  return numbers;
}

std::optional<float> AsNumber(std::string_view word) {
  float number = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  // The whole word has to be used up: "8" is a number, "8px" is not, and neither is "+8", as
  // from_chars takes no plus sign.
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

float RequireNumber(std::string_view word, const Data& where) {
  const std::optional<float> number = AsNumber(word);
  if (!number) where.Fail(fmt::format("\"{}\" should be a number", word));
  return *number;
}

Vec2 ReadPoint(const Data& point) {
  if (point.IsNull()) return {};
  if (point.Items().size() != 2) point.Fail("a point is written [x, y]");
  return {point.Items()[0].Float(), point.Items()[1].Float()};
}

std::string TwinName(std::string_view name) {
  const bool left = name.ends_with(kLeftEnding);
  if (!left && !name.ends_with(kRightEnding)) return std::string(name);
  // Cuts either ending by the length of the left one, so both must be equally long.
  name.remove_suffix(kLeftEnding.size());
  return std::string(name).append(left ? kRightEnding : kLeftEnding);
}

}  // namespace engine
