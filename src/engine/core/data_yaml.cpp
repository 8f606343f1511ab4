/*
 * Loads the text with yaml-cpp, then copies its nodes recursively into Data, deciding the type of
 * each scalar and attaching lines. Library errors become DataError with the same file label.
 */
#include <charconv>
#include <limits>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/data.h"

namespace engine {
namespace {

template <class Number>
bool ParseWhole(std::string_view text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: "1-2" parses as 1 but leaves a rest, so it stays a text.
  return error == std::errc() && end == text.data() + text.size();
}

// Only true, false and decimal numbers are not texts: "no" and "off" are names in this game.
Data PlainScalar(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  if (text == ".inf") return std::numeric_limits<double>::infinity();
  // The filter also keeps "inf" and "nan", which from_chars would accept as doubles, as texts.
  // "1e5" fails as an integer and becomes a double, as does a whole number too large for 64 bits.
  if (text.find_first_not_of("0123456789.-e") == std::string::npos) {
    if (int64_t integer; ParseWhole(text, integer)) return integer;
    if (double number; ParseWhole(text, number)) return number;
  }
  return text;
}

Data Convert(const YAML::Node& node, Origin origin) {
  Data data;
  if (node.IsScalar()) {
    // yaml-cpp tags quoted scalars "!", so "5" in quotes stays a text.
    const bool quoted = node.Tag() == "!";
    data = quoted ? Data(node.Scalar()) : PlainScalar(node.Scalar());
  } else if (node.IsSequence()) {
    Data::List& items = data.EditItems();
    for (const YAML::Node& item : node) items.push_back(Convert(item, {origin.file, item.Mark().line + 1}));
  } else if (node.IsMap()) {
    // Makes an empty map a map rather than null.
    data.EditMembers();
    for (const auto& member : node) {
      // A value is placed on its key's line, which is where an author looks for it.
      const Origin at{origin.file, member.first.Mark().line + 1};
      const std::string key = member.first.IsNull() ? "null" : member.first.as<std::string>();
      // Checked first because Set would silently replace the earlier value.
      if (data.Find(key)) throw DataError(at, fmt::format("'{}' is given twice", key));
      data.Set(key, Convert(member.second, at));
    }
  }
  // Comes last, since assigning to data above also overwrites its origin.
  data.SetOrigin(origin);
  return data;
}

}  // namespace

Data Data::FromYaml(std::string_view text, std::string_view file) {
  try {
    return Convert(YAML::Load(std::string(text)), Origin::At(file, 1));
  } catch (const YAML::Exception& error) {
    throw DataError(Origin::At(file, error.mark.line + 1), error.msg);
  }
}

}  // namespace engine
