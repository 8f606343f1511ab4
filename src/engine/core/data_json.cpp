/*
 * Converts between Data and the library's ordered JSON tree by recursion in both directions.
 * Parsed values carry no origin, since the library's tree holds no lines to take one from.
 */
#include <nlohmann/json.hpp>

#include "engine/core/data.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Stored text can be anything; converting it must not exhaust the stack.
constexpr int kDeepestNesting = 128;

Data FromLibrary(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  // Must precede is_number, which is also true for integers and would turn them into doubles.
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    Data::List items;
    for (const Json& item : json) items.push_back(FromLibrary(item));
    return items;
  }
  if (json.is_object()) {
    Data::Map members;
    for (auto it = json.begin(); it != json.end(); ++it) members.emplace_back(it.key(), FromLibrary(*it));
    return members;
  }
  return {};
}

Json ToLibrary(const Data& data) {
  if (data.IsBool()) return data.Bool();
  if (data.IsInteger()) return data.Integer();
  if (data.IsNumber()) return data.Number();
  if (data.IsText()) return data.Text();
  if (data.IsList()) {
    Json items = Json::array();
    for (const Data& item : data.Items()) items.push_back(ToLibrary(item));
    return items;
  }
  if (data.IsMap()) {
    Json members = Json::object();
    // If a map holds a key twice, the first position is kept with the last value.
    for (const auto& [key, value] : data.Members()) members[key] = ToLibrary(value);
    return members;
  }
  return nullptr;
}

}  // namespace

Data Data::FromJson(std::string_view text) {
  const auto limit_depth = [](int depth, Json::parse_event_t, Json&) {
    // Stops the parse itself, before a deep tree exists for FromLibrary to descend. DataError is
    // not a Json::exception, so it passes the catch below unchanged.
    if (depth > kDeepestNesting) throw DataError({}, "JSON is nested too deeply");
    return true;
  };
  try {
    return FromLibrary(Json::parse(text, limit_depth));
  } catch (const Json::exception& error) {
    throw DataError({}, error.what());
  }
}

// Invalid UTF-8 is replaced instead of throwing, which matters because FailExpecting calls this
// while composing an error.
std::string Data::ToJson() const { return ToLibrary(*this).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine
