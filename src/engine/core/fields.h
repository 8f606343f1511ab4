// One field list per class drives loading, copying, JSON and inspection.
//
//   struct Prize {                                     // a plain record
//     int diamonds = 5;
//     RECORD(diamonds);
//   };
//
//   class Fountain : public Component {
//    public:
//     AUTHORED(Fountain, Component, _jet, _seconds);   // and REGISTER(Fountain); in its .cpp, inside its namespace
//     BINDABLE(Spray, SetSeconds);                     // methods that a scene may bind an event to
//
// A field is a number, text, enum, vector, colour, rectangle, record, Ref, Asset, Event or Data; a std::vector, array,
// map or optional of those; or any type with a Coding. Content may leave out a field's leading underscore.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/content/catalog.h"
#include "engine/core/data.h"
#include "engine/core/event.h"
#include "engine/core/macros.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/core/object.h"

namespace engine {

class Routine;

// What a reference field can hold.
struct RefKind {
  const std::type_info& pointer_type;
  bool (*accepts)(Object*);
};

// The surroundings in which values are read. A scene's reader can also follow paths.
class FieldReader {
 public:
  // Stored JSON is read leniently: unknown members and enum values pass, and null keeps the default.
  explicit FieldReader(bool stored = false) : stored(stored) {}
  virtual ~FieldReader() = default;

  // Everything a path means: exactly one object unless it ends in a star. Throws DataError.
  virtual std::vector<Object*> Resolve(const Data& path, const RefKind& kind);
  virtual std::pair<Object*, const Method*> ResolveMethod(const Data& call);
  // Lets reading go on after a wrong field, so that one run shows all mistakes. Throws by default.
  virtual void Report(const DataError& error);

  const bool stored;
};

struct FieldWriter {
  bool stored = false;  // enums as integers, vectors as {x, y}; otherwise as a person reads them
  Data (*reference)(Object*) = nullptr;
};

// Which copy stands for which original.
class CopyMap {
 public:
  void Add(const Object* original, Object* copy);
  // Something that was not copied stands for itself.
  Object* CopyOf(Object* original) const;

 private:
  std::unordered_map<const Object*, Object*> _copies;
};

// Specialise it to make a type authorable:
//   static void Read(T&, const Data&, FieldReader&);
//   static Data Write(const T&, const FieldWriter&);
//   static void Remap(T&, const CopyMap&);  // only if it holds references
template <class T>
struct Coding;

template <class T>
void RemapValue(T& value, const CopyMap& copies) {
  if constexpr (requires { Coding<T>::Remap(value, copies); }) Coding<T>::Remap(value, copies);
}

// A Coding with its type taken out.
struct Codec {
  const std::type_info& type;
  void (*read)(void* value, const Data&, FieldReader&);
  Data (*write)(const void* value, const FieldWriter&);
  void (*copy)(void* to, const void* from, const CopyMap&);
};

template <class T>
inline constexpr Codec kCodecOf{
    typeid(T),
    [](void* value, const Data& data, FieldReader& reader) { Coding<T>::Read(*static_cast<T*>(value), data, reader); },
    [](const void* value, const FieldWriter& writer) {
      return Coding<T>::Write(*static_cast<const T*>(value), writer);
    },
    [](void* to, const void* from, const CopyMap& copies) {
      if (to != from) *static_cast<T*>(to) = *static_cast<const T*>(from);
      RemapValue(*static_cast<T*>(to), copies);
    }};

// One field of one object.
struct Field {
  std::string_view name;
  void* value;
  const Codec* codec;

  template <class T>
  T* As() const {
    return codec->type == typeid(T) ? static_cast<T*>(value) : nullptr;
  }
};

class FieldList {
 public:
  FieldList();
  ~FieldList();

  template <class T>
  void Add(const char* name, T& value) {
    Add(name, &value, kCodecOf<T>);
  }

  const std::vector<Field>& All() const { return _fields; }
  const Field* Find(std::string_view name) const;

  // `other_key` is a member of `data` that is not a field and no mistake either.
  void Read(const Data& data, FieldReader& reader, std::string_view other_key = {}) const;
  Data Write(const FieldWriter& writer) const;
  void CopyFrom(const FieldList& original, const CopyMap& copies) const;

 private:
  void Add(const char* name, void* value, const Codec& codec);

  std::vector<Field> _fields;
};

// A method with at most one parameter, callable by name from content.
struct Method {
  std::string_view name;
  void (*call)(Object& target, const void* argument);
  const Codec* parameter = nullptr;
  std::shared_ptr<void> (*make_argument)() = nullptr;
};

class Authored;

struct ClassInfo {
  const std::type_info& type;
  std::string name;              // with its namespace
  std::string_view source_file;  // "src/hub/items/activity.cpp"
  const ClassInfo* base;
  Authored* (*create)();  // none for an abstract class
  std::vector<Method> methods;

  bool IsA(const ClassInfo& other) const;
  // By its full name or any tail of it: "Fountain", "WaterClub::Fountain".
  bool IsCalled(std::string_view short_or_full) const;
  const Method* FindMethod(std::string_view method_name) const;  // inherited ones too

  // Every registered class, by name.
  static const std::vector<const ClassInfo*>& All();
  // The class that content at `from` means. Of several with that name, the one whose folder is nearest. Throws.
  static const ClassInfo& Resolve(std::string_view short_or_full, Origin from);
};

// The base of what content can make: components and data assets.
class Authored : public Object {
 public:
  static const ClassInfo& StaticClass();
  virtual const ClassInfo& Class() const { return StaticClass(); }
  virtual void ListFields(FieldList&) {}
  // Called by content validation once everything is linked, never in play.
  // Throw to reject what the field types cannot: an animation that the skeleton lacks, an empty list.
  virtual void CheckAuthoring() {}

  FieldList AuthoredFields();
};

// A list as it is, null as no item, anything else as the only one.
std::span<const Data> OneOrMany(const Data& data);

namespace detail {

bool RegisterClass(const ClassInfo& (*info)());

template <class Self, auto kMethod, class Result, class Class, class... Parameter>
Method MethodFrom(const char* name, Result (Class::*)(Parameter...)) {
  static_assert(sizeof...(Parameter) <= 1, "a bindable method takes at most one argument");
  static_assert(!std::is_same_v<Result, Routine>, "bind a method that starts the routine");
  Method method{
      name, [](Object& target, [[maybe_unused]] const void* argument) {
        (static_cast<Self&>(target).*kMethod)(*static_cast<const std::remove_cvref_t<Parameter>*>(argument)...);
      }};
  if constexpr (sizeof...(Parameter) == 1) {
    using Value = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Parameter...>>>;
    method.parameter = &kCodecOf<Value>;
    method.make_argument = []() -> std::shared_ptr<void> { return std::make_shared<Value>(); };
  }
  return method;
}

template <class Self, auto kMethod, class Result, class Class, class... Parameter>
Method MethodFrom(const char* name, Result (Class::*)(Parameter...) const) {
  return MethodFrom<Self, kMethod>(name, static_cast<Result (Class::*)(Parameter...)>(nullptr));
}

template <class Self>
ClassInfo DescribeClass(const char* source_file) {
  ClassInfo info{typeid(Self), TypeName(typeid(Self)), source_file, &Self::Super::StaticClass()};
  if constexpr (std::is_default_constructible_v<Self>) info.create = []() -> Authored* { return new Self(); };
  if constexpr (requires { requires std::is_same_v<typename Self::BindableSelf, Self>; }) {
    Self::template ListMethods<Self>(info.methods);
  }
  return info;
}

}  // namespace detail
}  // namespace engine

// The lists are templates so that they are compiled only where they are used, and headers can forward-declare.
#define ENGINE_LIST_FIELD(field) list.Add(#field, this->field);
#define ENGINE_LIST_METHOD(method) \
  list.push_back(::engine::detail::MethodFrom<Self, &Self::method>(#method, &Self::method));

#define RECORD(...)                                 \
  template <class List>                             \
  void ListRecord([[maybe_unused]] List& list) {    \
    ENGINE_FOR_EACH(ENGINE_LIST_FIELD, __VA_ARGS__) \
  }                                                 \
  using IsRecord = void

// A record whose base is a record; the base's fields come first.
#define DERIVED_RECORD(Base, ...)                   \
  template <class List>                             \
  void ListRecord(List& list) {                     \
    Base::ListRecord(list);                         \
    ENGINE_FOR_EACH(ENGINE_LIST_FIELD, __VA_ARGS__) \
  }                                                 \
  using IsRecord = void

#define AUTHORED(Self, Base, ...)                      \
  static const ::engine::ClassInfo& StaticClass();     \
  const ::engine::ClassInfo& Class() const override;   \
  void ListFields(::engine::FieldList& list) override; \
  template <class List>                                \
  void ListOwnFields([[maybe_unused]] List& list) {    \
    ENGINE_FOR_EACH(ENGINE_LIST_FIELD, __VA_ARGS__)    \
  }                                                    \
  using AuthoredSelf = Self;                           \
  using Super = Base

// For a class template, which content cannot name: only its subclasses are AUTHORED and registered.
#define AUTHORED_TEMPLATE(Base, ...)                    \
  void ListFields(::engine::FieldList& list) override { \
    Base::ListFields(list);                             \
    ENGINE_FOR_EACH(ENGINE_LIST_FIELD, __VA_ARGS__)     \
  }                                                     \
  static_assert(true)

// After AUTHORED. The methods must not be overloaded.
#define BINDABLE(...)                                            \
  template <class Self>                                          \
  static void ListMethods(std::vector<::engine::Method>& list) { \
    ENGINE_FOR_EACH(ENGINE_LIST_METHOD, __VA_ARGS__)             \
  }                                                              \
  using BindableSelf = AuthoredSelf

#define REGISTER(Self)                                                                    \
  auto Self::StaticClass() -> const ::engine::ClassInfo& {                                \
    static const auto& info = *new auto(::engine::detail::DescribeClass<Self>(__FILE__)); \
    return info;                                                                          \
  }                                                                                       \
  auto Self::Class() const -> const ::engine::ClassInfo& { return StaticClass(); }        \
  void Self::ListFields(::engine::FieldList& list) {                                      \
    Super::ListFields(list);                                                              \
    ListOwnFields(list);                                                                  \
  }                                                                                       \
  [[maybe_unused]] static const bool ENGINE_UNIQUE(kRegistered) = ::engine::detail::RegisterClass(&Self::StaticClass)

#include "engine/core/codings.h"
