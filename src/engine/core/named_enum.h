// Enums that know their names, for content, logs and stored keys.
//
//   NAMED_ENUM(Weather, Unknown = -1, Sun, Rain = 5);   // NAMED_MEMBER_ENUM inside a class
//
// Values are whole-number literals.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

// The table of one enum. Its names are views into the declaration, which must outlive it; the text
// that the macros make is a literal and does.
class EnumNames {
 public:
  struct Entry {
    std::string_view name;
    int value;
  };

  explicit EnumNames(std::string_view declaration);

  const std::vector<Entry>& Entries() const { return _entries; }
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

 private:
  std::vector<Entry> _entries;
};

// The call is resolved by the enum's type, so EnumDeclaration has to stand in the enum's namespace
// or be a friend in its class.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

template <NamedEnum E>
const EnumNames& NamesOf() {
  // Built at the first use, once per enum. E() only chooses the overload; its value is not read.
  static const EnumNames kNames(EnumDeclaration(E()));
  return kNames;
}

// A value without a name gives its number.
template <NamedEnum E>
std::string NameOf(E value) {
  return NamesOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = NamesOf<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// In declared order.
template <NamedEnum E>
std::vector<E> ValuesOf() {
  // Two names for one value give that value twice.
  std::vector<E> values;
  for (const EnumNames::Entry& entry : NamesOf<E>().Entries()) values.push_back(static_cast<E>(entry.value));
  return values;
}

}  // namespace engine

// Inherits the format options of a string, so a width such as {:>8} pads the name.
template <engine::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
  auto format(E value, format_context& context) const {
    return formatter<std::string_view>::format(engine::NameOf(value), context);
  }
};

// The member list is used twice, as code and as text, so names and values cannot drift apart. The
// static_assert takes the semicolon after the macro.
#define ENGINE_NAMED_ENUM(linkage, Name, ...)                                                        \
  enum class Name : int { __VA_ARGS__ };                                                             \
  [[maybe_unused]] linkage constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)
#define NAMED_ENUM(Name, ...) ENGINE_NAMED_ENUM(inline, Name, __VA_ARGS__)
#define NAMED_MEMBER_ENUM(Name, ...) ENGINE_NAMED_ENUM(friend, Name, __VA_ARGS__)
