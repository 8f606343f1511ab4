// Data is a tree of plain values: what a YAML or JSON text holds, and what cooked content is made of.
// Every value remembers the file and line it came from, so whoever finds it wrong can say where to look.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A place in a content file. The path is relative to content/ and lives for the whole run.
struct Origin {
  const std::string* file = nullptr;
  int line = 0;

  static Origin At(std::string_view file, int line);
  std::string_view File() const { return file ? std::string_view(*file) : std::string_view(); }
};

// Something wrong in authored or stored data. The message starts with "file:line: " when that is known.
class DataError : public std::runtime_error {
 public:
  DataError(Origin origin, std::string_view problem);
  bool HasOrigin() const { return _has_origin; }

 private:
  bool _has_origin;
};

class Data {
 public:
  using List = std::vector<Data>;
  using Map = std::vector<std::pair<std::string, Data>>;  // in authored order

  Data() = default;
  template <std::same_as<bool> Bool>
  Data(Bool value) : _value(value) {}
  template <std::integral Integer>
    requires(!std::same_as<Integer, bool>)
  Data(Integer value) : _value(static_cast<int64_t>(value)) {}
  Data(float value);  // keeps the shortest decimal form: 0.1f is written as 0.1
  Data(double value) : _value(value) {}
  Data(const char* text) : _value(std::string(text)) {}
  Data(std::string_view text) : _value(std::string(text)) {}
  Data(std::string text) : _value(std::move(text)) {}
  Data(List items);
  Data(Map members);
  // Out of line: the recursive value is slow to compile.
  Data(const Data&);
  Data(Data&&) noexcept;
  Data& operator=(const Data&);
  Data& operator=(Data&&) noexcept;
  ~Data();

  // The parsers throw DataError. `file` only labels the values and errors.
  static Data FromYaml(std::string_view text, std::string_view file = "<text>");
  static Data FromJson(std::string_view text);
  static Data FromBinary(std::string_view bytes);
  std::string ToJson() const;    // compact, members in order
  std::string ToBinary() const;  // keeps the origins

  bool IsNull() const { return _value.index() == 0; }
  bool IsBool() const { return std::holds_alternative<bool>(_value); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(_value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
  bool IsText() const { return std::holds_alternative<std::string>(_value); }
  bool IsList() const { return std::holds_alternative<List>(_value); }
  bool IsMap() const { return std::holds_alternative<Map>(_value); }

  // Each throws DataError when the value is of another kind. Null reads as an empty list or map.
  bool Bool() const;
  int64_t Integer() const;
  int Int() const;
  double Number() const;
  float Float() const { return static_cast<float>(Number()); }
  const std::string& Text() const;
  const List& Items() const;
  const Map& Members() const;
  List& EditItems();
  Map& EditMembers();
  // A text as it is, any other value as JSON: `text: 5` means "5".
  std::string AsText() const;

  // A member of a map. Find gives none for a missing one, [] gives null, Require throws.
  const Data* Find(std::string_view key) const;
  Data* Find(std::string_view key);
  const Data& operator[](std::string_view key) const;
  const Data& Require(std::string_view key) const;
  Data& Set(std::string_view key, Data value);
  Data& Append(Data item);
  void Erase(std::string_view key);
  // Throws on a member that is not listed: most typing mistakes end here.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  Origin Where() const { return _origin; }
  void SetOrigin(Origin origin) { _origin = origin; }
  [[noreturn]] void Fail(std::string_view problem) const { throw DataError(_origin, problem); }

  bool operator==(const Data& other) const;  // origins aside

 private:
  [[noreturn]] void FailExpecting(std::string_view kind) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, List, Map> _value;
  Origin _origin;
};

}  // namespace engine
