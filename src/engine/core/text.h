// What the standard library lacks for texts. All texts in the game are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Empty pieces are kept; an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trimmed(std::string_view text);
std::string Lowered(std::string_view text);  // Latin letters only
std::string Replaced(std::string_view text, std::string_view what, std::string_view with);
std::string_view FirstCharacters(std::string_view text, size_t count);
inline bool ContainsText(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

// The whole text as a number, with a decimal point whatever the locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
