/*
 * Fills in name patterns and solves them against real names. Match puts in what is bound already,
 * binds the first variable left to one word of the name and calls itself again, until no variable
 * remains and the two texts must be equal.
 */
#include "engine/animation/skeleton/reading/name_pattern.h"

namespace engine {

std::optional<std::string_view> FirstVariable(std::string_view pattern) {
  const size_t open = pattern.find('<'), close = pattern.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  return pattern.substr(open + 1, close - open - 1);
}

std::string Substitute(std::string_view pattern, const Bindings& bindings) {
  std::string name;
  while (const std::optional<std::string_view> variable = FirstVariable(pattern)) {
    const size_t open = pattern.find('<'), length = variable->size() + 2;
    const auto bound = bindings.find(*variable);
    // An unbound variable is copied with its brackets, and the scan goes on behind it, so the loop
    // ends even when nothing is bound.
    name.append(pattern.substr(0, open)).append(bound == bindings.end() ? pattern.substr(open, length) : bound->second);
    pattern.remove_prefix(open + length);
  }
  return name.append(pattern);
}

std::optional<Bindings> Match(std::string_view pattern, std::string_view name, const Bindings& bindings) {
  const std::string known = Substitute(pattern, bindings);
  const std::optional<std::string_view> variable = FirstVariable(known);
  if (!variable) return known == name ? std::optional(bindings) : std::nullopt;

  const size_t open = known.find('<');
  if (!name.starts_with(std::string_view(known).substr(0, open))) return std::nullopt;
  // "hair_<n>" against "hair_12_red" takes "12", from position 5 up to the next underscore or the
  // end of the name.
  const std::string_view word = name.substr(open, name.find('_', open) - open);
  if (word.empty()) return std::nullopt;
  Bindings more = bindings;
  more.emplace(*variable, word);
  return Match(known, name, more);
}

}  // namespace engine
