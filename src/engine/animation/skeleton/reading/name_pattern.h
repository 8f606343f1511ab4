// Names with <variables> in them, such as "hair_<n>_<club>". A variable stands for one word: no underscores.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Bindings = std::map<std::string, std::string, std::less<>>;

// The first variable in a pattern, without its brackets.
std::optional<std::string_view> FirstVariable(std::string_view pattern);
// Variables that are not bound stay as they are.
std::string Substitute(std::string_view pattern, const Bindings& bindings);
// `bindings` with whatever more it takes to turn the pattern into the name, if that can be done.
std::optional<Bindings> Match(std::string_view pattern, std::string_view name, const Bindings& bindings);

}  // namespace engine
