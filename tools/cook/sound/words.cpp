/*
 * Cuts a line at blanks, brackets and bars, and sorts the pieces by whether they hold an '='. The
 * caller takes the options it knows out of a map, so what Finish still finds there is a word that
 * nobody asked for. Mistakes are thrown with the origin of the line.
 */
#include "cook/sound/words.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace cook {

Words::Words(const engine::Data& line) : _origin(line.Where()) {
  for (std::string& word : Split(line.Text())) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos) {
      _plain.push_back(std::move(word));
    } else {
      // Only the first '=' divides, so "a=b=c" gives option a the value "b=c". A repeated option
      // keeps its last value.
      _options[word.substr(0, equals)] = word.substr(equals + 1);
    }
  }
  if (_plain.empty()) Fail("there is nothing to play in this line");
}

std::vector<std::string> Words::Split(std::string_view text) {
  std::vector<std::string> words;
  while (!text.empty()) {
    // A separator at the front is found at 0, which the maximum raises to 1: it becomes a word
    // itself, and the loop always moves on. "a(b c" gives "a", "(", "b" and "c".
    const std::string_view word = text.substr(0, std::max<size_t>(1, text.find_first_of(" \n()|")));
    if (word != " " && word != "\n") words.emplace_back(word);
    text.remove_prefix(word.size());
  }
  return words;
}

std::optional<std::string> Words::Take(std::string_view option) {
  const auto found = _options.find(option);
  if (found == _options.end()) return std::nullopt;
  return std::move(_options.extract(found).mapped());
}

float Words::Take(std::string_view option, float otherwise) {
  const std::optional<std::string> value = Take(option);
  return value ? Number(*value) : otherwise;
}

float Words::TakePositive(std::string_view option, float otherwise) {
  const std::optional<std::string> value = Take(option);
  if (value && Number(*value) == 0) Fail(fmt::format("'{}' must be above 0", option));
  return value ? Number(*value) : otherwise;
}

void Words::Finish() const {
  if (!_options.empty()) Fail(fmt::format("'{}=' means nothing here", _options.begin()->first));
}

float Words::Number(std::string_view word) const {
  float number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // from_chars stops without an error at what it cannot read, so "0.5s" is caught by `end`. It
  // also accepts "inf" and "nan".
  if (error != std::errc() || end != word.end() || !std::isfinite(number) || number < 0) {
    Fail(fmt::format("expected a number from 0 up, not '{}'", word));
  }
  return number;
}

void Words::Fail(std::string_view problem) const { throw engine::DataError(_origin, problem); }

engine::Data::List Lines(const engine::Data& one_or_many) {
  return one_or_many.IsText() ? engine::Data::List{one_or_many} : one_or_many.Items();
}

}  // namespace cook
