/*
 * Holds the checked access to the value tree and the origins that its errors report. Readers test
 * the kind and throw a DataError carrying the value's own origin, while null passes for an empty
 * list or map. The editing methods turn null into a real container first, then reuse the const
 * readers, so both follow the same checks.
 */
#include "engine/core/data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <set>

#include <fmt/format.h>

namespace engine {

Origin Origin::At(std::string_view file, int line) {
  static std::mutex mutex;  // the cooker parses on several threads
  // Set nodes do not move and the set is never destroyed, so the pointers handed out stay valid.
  // One name always yields one pointer, which lets the binary encoder compare files by address.
  static auto& files = *new std::set<std::string, std::less<>>;
  const std::scoped_lock lock(mutex);
  auto known = files.find(file);
  if (known == files.end()) known = files.emplace(file).first;
  return {&*known, line};
}

DataError::DataError(Origin origin, std::string_view problem)
    : std::runtime_error(origin.file ? fmt::format("{}:{}: {}", *origin.file, origin.line, problem)
                                     : std::string(problem)),
      _has_origin(origin.file) {}

Data::Data(float value) {
  char digits[32];
  double shortest = value;
  // Widening 0.1f directly would give 0.10000000149...; going through its shortest digits gives
  // the double 0.1.
  std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, shortest);
  _value = shortest;
}

Data::Data(List items) : _value(std::move(items)) {}
Data::Data(Map members) : _value(std::move(members)) {}
Data::Data(const Data&) = default;
Data::Data(Data&&) noexcept = default;
Data& Data::operator=(const Data&) = default;
Data& Data::operator=(Data&&) noexcept = default;
Data::~Data() = default;

bool Data::operator==(const Data& other) const {
  // 1 and 1.0 are equal although they sit in different alternatives of the variant.
  if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return Number() == other.Number();
  return _value == other._value;
}

void Data::FailExpecting(std::string_view kind) const {
  Fail(fmt::format("expected {}, found {}", kind, IsList() ? "a list" : IsMap() ? "a map" : ToJson().substr(0, 60)));
}

bool Data::Bool() const {
  if (!IsBool()) FailExpecting("true or false");
  return std::get<bool>(_value);
}

int64_t Data::Integer() const {
  if (IsInteger()) return std::get<int64_t>(_value);
  // Up to 2^53 a double holds every whole number exactly. So 3.0 reads as 3, while 3.5, infinity
  // and NaN fail.
  constexpr double kLargestExact = 1ll << 53;
  if (!IsNumber() || std::trunc(Number()) != Number() || std::abs(Number()) > kLargestExact) {
    FailExpecting("a whole number");
  }
  return static_cast<int64_t>(Number());
}

int Data::Int() const {
  if (!std::in_range<int>(Integer())) FailExpecting("a number that fits 32 bits");
  return static_cast<int>(Integer());
}

double Data::Number() const {
  if (!IsNumber()) FailExpecting("a number");
  return IsInteger() ? static_cast<double>(std::get<int64_t>(_value)) : std::get<double>(_value);
}

const std::string& Data::Text() const {
  if (!IsText()) FailExpecting("a text");
  return std::get<std::string>(_value);
}

std::string Data::AsText() const { return IsText() ? Text() : ToJson(); }

const Data::List& Data::Items() const {
  static const List kNone;
  if (IsNull()) return kNone;
  if (!IsList()) FailExpecting("a list");
  return std::get<List>(_value);
}

const Data::Map& Data::Members() const {
  static const Map kNone;
  if (IsNull()) return kNone;
  if (!IsMap()) FailExpecting("a map");
  return std::get<Map>(_value);
}

Data::List& Data::EditItems() {
  // Must come before the cast: for null, Items() returns the shared static list, and an edit would
  // then show up in every null value.
  if (IsNull()) _value = List();
  return const_cast<List&>(Items());
}

Data::Map& Data::EditMembers() {
  if (IsNull()) _value = Map();
  return const_cast<Map&>(Members());
}

const Data* Data::Find(std::string_view key) const {
  for (const auto& [name, value] : Members()) {
    if (name == key) return &value;
  }
  return nullptr;
}

Data* Data::Find(std::string_view key) { return const_cast<Data*>(std::as_const(*this).Find(key)); }

const Data& Data::operator[](std::string_view key) const {
  // Shared by all lookups that miss, and without an origin, so an error raised on it names no file
  // or line.
  static const Data kNull;
  const Data* member = Find(key);
  return member ? *member : kNull;
}

const Data& Data::Require(std::string_view key) const {
  const Data* member = Find(key);
  // A missing member has no place of its own, so the error points at the map.
  if (!member) Fail(fmt::format("'{}' is missing", key));
  return *member;
}

Data& Data::Set(std::string_view key, Data value) {
  // Replacing keeps the member's position but takes the new value's origin. The returned reference
  // lasts only until the member list reallocates or shifts.
  if (Data* member = Find(key)) return *member = std::move(value);
  return EditMembers().emplace_back(std::string(key), std::move(value)).second;
}

Data& Data::Append(Data item) { return EditItems().emplace_back(std::move(item)); }

void Data::Erase(std::string_view key) {
  // A value that is not a map is left alone here, where Find would throw unless it is null.
  if (IsMap()) std::erase_if(EditMembers(), [key](const auto& member) { return member.first == key; });
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [name, value] : Members()) {
    if (std::ranges::find(keys, name) == keys.end()) {
      // Failing on the member's value rather than on the map reports the line of the mistyped key.
      value.Fail(fmt::format("unknown key '{}'; known are {}", name, fmt::join(keys, ", ")));
    }
  }
}

}  // namespace engine
