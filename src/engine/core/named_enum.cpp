/*
 * Reads an enum's declaration into pairs of name and value and searches them in declared order, so
 * the first match wins.
 */
#include "engine/core/named_enum.h"

#include "engine/core/text.h"

namespace engine {

EnumNames::EnumNames(std::string_view declaration) {
  int next = 0;
  for (const std::string_view item : Split(declaration, ',')) {
    const size_t equals = item.find('=');
    // An explicit value resets the count: "Unknown = -1, Sun, Rain = 5" gives -1, 0 and 5. Base 0
    // also takes hexadecimal literals.
    if (equals != std::string_view::npos) next = std::stoi(std::string(item.substr(equals + 1)), nullptr, 0);
    const std::string_view name = Trimmed(item.substr(0, equals));
    if (!name.empty()) _entries.push_back({name, next++});
  }
}

std::string EnumNames::NameOf(int value) const {
  for (const Entry& entry : _entries) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(value);
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
  for (const Entry& entry : _entries) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace engine
