/*
 * Reads, writes and copies objects through lists of named fields, and finds classes by the names
 * that content uses. A FieldList holds pointers into a live object and leaves the work on each
 * value to its codec. Classes register a function during static initialisation; the first call of
 * All turns these into a sorted list, from which Resolve builds its index, so a class registered
 * later is not found.
 */
#include "engine/core/fields.h"

#include <algorithm>

#include "engine/core/text.h"

namespace engine {
namespace {

// A local static, since registrations run from the initialisers of other source files, whose order
// is not fixed.
std::vector<const ClassInfo& (*)()>& Registrations() {
  static std::vector<const ClassInfo& (*)()> registrations;
  return registrations;
}

// Without a colon, rfind gives npos, and adding 1 wraps to 0: the whole name.
std::string_view LastName(std::string_view name) { return name.substr(name.rfind(':') + 1); }

// content/ mirrors src/, so the more leading folders the two paths share, the likelier the class is meant.
// With none in common, an engine class goes before a stranger's.
int Nearness(const ClassInfo& info, std::string_view content_file) {
  // A compiler cache may have built the file from a path relative to the build folder.
  std::string_view source_file = info.source_file;
  while (source_file.starts_with("../") || source_file.starts_with("./"))
    source_file.remove_prefix(source_file.find('/') + 1);
  const std::vector<std::string_view> source = Split(source_file, '/'), content = Split(content_file, '/');
  // Skips the leading "src" of the source path. "src/hub/items/activity.cpp" and
  // "hub/items/prize.json" share two folders.
  const auto shared =
      std::mismatch(source.begin() + 1, source.end(), content.begin(), content.end()).second - content.begin();
  // Doubling keeps the engine's 1 a mere tie-break: one shared folder gives 2, an engine class
  // with none 1, a stranger 0.
  return 2 * static_cast<int>(shared) + source_file.starts_with("src/engine/");
}

}  // namespace

std::vector<Object*> FieldReader::Resolve(const Data& path, const RefKind&) {
  path.Fail("a reference cannot stand here");
}
std::pair<Object*, const Method*> FieldReader::ResolveMethod(const Data& call) {
  call.Fail("a call cannot stand here");
}
void FieldReader::Report(const DataError& error) { throw error; }

void CopyMap::Add(const Object* original, Object* copy) { _copies[original] = copy; }

Object* CopyMap::CopyOf(Object* original) const {
  const auto copy = _copies.find(original);
  return copy == _copies.end() ? original : copy->second;
}

FieldList::FieldList() { _fields.reserve(16); }
FieldList::~FieldList() = default;

void FieldList::Add(const char* name, void* value, const Codec& codec) { _fields.push_back({name, value, &codec}); }

// An exact name wins over an underscored one wherever either stands, so the search goes on after
// finding "_jet" for "jet". The pointer holds until the next Add.
const Field* FieldList::Find(std::string_view name) const {
  const Field* underscored = nullptr;
  // From the back: a subclass's field hides its base's.
  for (auto field = _fields.rbegin(); field != _fields.rend(); ++field) {
    if (field->name == name) return &*field;
    if (!underscored && field->name.starts_with('_') && field->name.substr(1) == name) underscored = &*field;
  }
  return underscored;
}

void FieldList::Read(const Data& data, FieldReader& reader, std::string_view other_key) const {
  for (const auto& [name, value] : data.Members()) {
    const Field* field = Find(name);
    // Stored data skips unknown members and nulls for known fields. Otherwise only `other_key` may
    // be unknown, and a field of that very name is still read.
    if (field ? reader.stored && value.IsNull() : reader.stored || name == other_key) continue;
    // The unknown-field error is thrown inside the try as well, so a reader whose Report returns
    // goes on to the next member.
    try {
      if (!field) {
        std::vector<std::string_view> known;
        for (const Field& each : _fields) known.push_back(each.name);
        value.Fail(fmt::format("unknown field '{}'; known are {}", name, fmt::join(known, ", ")));
      }
      field->codec->read(field->value, value, reader);
    } catch (const DataError& error) {
      reader.Report(error);
    }
  }
}

Data FieldList::Write(const FieldWriter& writer) const {
  Data::Map members;
  for (const Field& field : _fields) members.emplace_back(field.name, field.codec->write(field.value, writer));
  return members;
}

// Pairs fields by position, without comparing names: both lists must come from the same class.
void FieldList::CopyFrom(const FieldList& original, const CopyMap& copies) const {
  for (size_t i = 0; i < _fields.size(); ++i)
    _fields[i].codec->copy(_fields[i].value, original._fields[i].value, copies);
}

bool detail::RegisterClass(const ClassInfo& (*info)()) {
  Registrations().push_back(info);
  return true;
}

// Comparing addresses is enough because each StaticClass returns one static object.
bool ClassInfo::IsA(const ClassInfo& other) const { return this == &other || (base && base->IsA(other)); }

bool ClassInfo::IsCalled(std::string_view short_or_full) const {
  if (short_or_full.starts_with("::")) return name == short_or_full.substr(2);
  // For "WaterClub::Fountain", "Fountain" fits since a colon precedes it, but "tain" does not. The
  // size test keeps the index from running below zero.
  return name.ends_with(short_or_full) &&
         (name.size() == short_or_full.size() || name[name.size() - short_or_full.size() - 1] == ':');
}

const Method* ClassInfo::FindMethod(std::string_view method_name) const {
  const auto method = std::ranges::find(methods, method_name, &Method::name);
  if (method != methods.end()) return &*method;
  return base ? base->FindMethod(method_name) : nullptr;
}

const std::vector<const ClassInfo*>& ClassInfo::All() {
  static const std::vector<const ClassInfo*> kAll = [] {
    std::vector<const ClassInfo*> all;
    // Called here rather than at registration, so that no class is described during static
    // initialisation on account of being registered.
    for (const auto info : Registrations()) all.push_back(&info());
    std::ranges::stable_sort(all, {}, &ClassInfo::name);
    return all;
  }();
  return kAll;
}

const ClassInfo& ClassInfo::Resolve(std::string_view short_or_full, Origin from) {
  static const auto kByLastName = [] {
    std::multimap<std::string_view, const ClassInfo*> index;
    for (const ClassInfo* info : All()) index.emplace(LastName(info->name), info);
    return index;
  }();
  std::vector<const ClassInfo*> candidates;
  for (auto [it, end] = kByLastName.equal_range(LastName(short_or_full)); it != end; ++it) {
    if (it->second->IsCalled(short_or_full)) candidates.push_back(it->second);
  }
  if (candidates.empty())
    throw DataError(from, fmt::format("unknown class '{}'; is it AUTHORED and registered?", short_or_full));
  if (candidates.size() == 1) return *candidates[0];

  const auto nearness = [&](const ClassInfo* info) { return Nearness(*info, from.File()); };
  std::ranges::stable_sort(candidates, std::greater(), nearness);
  // Only the best two matter: scores 2, 1, 1 pick the first, while 2, 2, 1 are ambiguous and
  // throw.
  if (nearness(candidates[0]) == nearness(candidates[1])) {
    throw DataError(from, fmt::format("'{}' could be ::{} or ::{}; say which", short_or_full, candidates[0]->name,
                                      candidates[1]->name));
  }
  return *candidates[0];
}

const ClassInfo& Authored::StaticClass() {
  // The root: base and create stay null, which ends the walks in IsA and FindMethod.
  static const ClassInfo kInfo{typeid(Authored), "engine::Authored", __FILE__};
  return kInfo;
}

// The list points into this object and must not outlive it.
FieldList Authored::AuthoredFields() {
  FieldList list;
  ListFields(list);
  return list;
}

std::span<const Data> OneOrMany(const Data& data) {
  // The span borrows from `data`, so `data` has to outlive it.
  return data.IsList() || data.IsNull() ? std::span(data.Items()) : std::span(&data, 1);
}

}  // namespace engine
