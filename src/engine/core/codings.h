// How each kind of field is read, written and copied. Included by fields.h.
#pragma once

#include "engine/core/fields.h"

namespace engine {

// Declares a coding whose two functions are defined in codings.cpp. A type added here needs its
// bodies there, or linking fails.
#define ENGINE_DECLARE_CODING(Type)                     \
  template <>                                           \
  struct Coding<Type> {                                 \
    static void Read(Type&, const Data&, FieldReader&); \
    static Data Write(const Type&, const FieldWriter&); \
  }

// bool is an integral type too, but this full specialization wins over the template for integers
// below.
ENGINE_DECLARE_CODING(bool);
ENGINE_DECLARE_CODING(float);
ENGINE_DECLARE_CODING(double);
ENGINE_DECLARE_CODING(std::string);
ENGINE_DECLARE_CODING(Data);
// [x, y], or one number for all. A Vec3 given two keeps its z.
ENGINE_DECLARE_CODING(Vec2);
ENGINE_DECLARE_CODING(Vec3);
ENGINE_DECLARE_CODING(Vec4);
ENGINE_DECLARE_CODING(IVec2);
// "#rrggbb", a palette name, [colour, opacity], or [r, g, b, a] from 0 to 1.
ENGINE_DECLARE_CODING(Color);
// [left, bottom, right, top]
ENGINE_DECLARE_CODING(Rect);

#undef ENGINE_DECLARE_CODING

namespace detail {
int ReadEnum(const EnumNames& names, const Data& data, const FieldReader& reader);
Object* ResolveOne(const Data& path, FieldReader& reader, const RefKind& kind);

// Tells a reader what a Ref<T> field takes. The dynamic_cast lets objects of derived classes
// through, and the pointer type serves to name T in error messages.
template <class T>
inline constexpr RefKind kRefKind{typeid(T*), [](Object* object) { return dynamic_cast<T*>(object) != nullptr; }};

template <class T>
Object* ObjectOf(const Ref<T>& ref) {
  return Owner(ref).Get();
}
}  // namespace detail

template <std::integral T>
struct Coding<T> {
  static void Read(T& value, const Data& data, FieldReader&) {
    // Checked before the cast, which would wrap silently: 300 in a uint8_t would become 44.
    if (sizeof(T) < sizeof(int64_t) && !std::in_range<T>(data.Integer())) data.Fail("the number is out of range");
    value = static_cast<T>(data.Integer());
  }
  static Data Write(T value, const FieldWriter&) { return value; }
};

template <class T>
  requires std::is_enum_v<T>
struct Coding<T> {
  static_assert(NamedEnum<T>, "declare an authored enum with NAMED_ENUM");
  static void Read(T& value, const Data& data, FieldReader& reader) {
    value = static_cast<T>(detail::ReadEnum(NamesOf<T>(), data, reader));
  }
  static Data Write(T value, const FieldWriter& writer) {
    // Both forms can be read back: ReadEnum takes a number only from stored data, and a name from
    // either.
    return writer.stored ? Data(static_cast<int>(value)) : Data(NameOf(value));
  }
};

// A type counts as a record by having a nested type IsRecord, and it must offer ListRecord as
// well.
template <class T>
concept Record = requires { typename T::IsRecord; };

template <Record T>
struct Coding<T> {
  static void Read(T& value, const Data& data, FieldReader& reader) { FieldsOf(value).Read(data, reader); }
  // FieldsOf wants a record that can be changed, since the same list serves for reading; hence the
  // const_cast.
  static Data Write(const T& value, const FieldWriter& writer) { return FieldsOf(const_cast<T&>(value)).Write(writer); }
  // Copies the record's fields onto themselves. The values stay, while references to copied
  // objects are led to the copies.
  static void Remap(T& value, const CopyMap& copies) {
    const FieldList fields = FieldsOf(value);
    fields.CopyFrom(fields, copies);
  }

 private:
  // The list is made anew for each call and refers to the members of `value`, so it must not
  // outlive it.
  static FieldList FieldsOf(T& value) {
    FieldList list;
    value.ListRecord(list);
    return list;
  }
};

// A path from the node, or the name of a template (docs/content.md).
template <class T>
struct Coding<Ref<T>> {
  static void Read(Ref<T>& value, const Data& data, FieldReader& reader) {
    // Null data comes back as a null pointer, which the cast passes on, and so empties the
    // reference.
    value = dynamic_cast<T*>(detail::ResolveOne(data, reader, detail::kRefKind<T>));
  }
  static void ReadMany(std::vector<Ref<T>>& values, const Data& data, FieldReader& reader) {
    if (data.IsNull()) return void(values.emplace_back());
    for (Object* object : reader.Resolve(data, detail::kRefKind<T>)) values.emplace_back(dynamic_cast<T*>(object));
  }
  static Data Write(const Ref<T>& value, const FieldWriter& writer) {
    // An empty reference, or a writer that has no way to describe references, gives null.
    return value && writer.reference ? writer.reference(detail::ObjectOf(value)) : Data();
  }
  static void Remap(Ref<T>& value, const CopyMap& copies) {
    value = dynamic_cast<T*>(copies.CopyOf(detail::ObjectOf(value)));
  }
};

// A name in the catalog. A type may find its own: static Asset<T> FromAuthored(const Data&).
template <Loadable T>
struct Coding<Asset<T>> {
  static void Read(Asset<T>& value, const Data& data, FieldReader&) {
    if (data.IsNull()) return value.reset();
    if constexpr (requires { T::FromAuthored(data); }) {
      if constexpr (std::is_same_v<decltype(T::FromAuthored(data)), Asset<T>>) {
        value = T::FromAuthored(data);
      } else {
        // FromAuthored may be inherited and return a wider type. An asset of the wrong class then
        // turns null here and is refused below.
        value = std::dynamic_pointer_cast<T>(T::FromAuthored(data));
      }
    } else {
      value = Catalog::Load<T>(Catalog::Resolve(T::kContentKind, data));
    }
    // Null in the data has returned above, so an empty pointer at this point means that the asset
    // was not found as a T.
    if (!value) data.Fail(data.AsText() + " is no " + TypeName(typeid(T)));
  }
  static Data Write(const Asset<T>& value, const FieldWriter&) { return value ? Data(Catalog::NameOf(value)) : Data(); }
};

// A record that several hold. Copying a node gives the copy a record of its own.
template <Record T>
  requires(!Loadable<T>)
struct Coding<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& value, const Data& data, FieldReader& reader) {
    // Makes a new record even if there was one, so others that share the old record don't see it
    // change.
    value = data.IsNull() ? nullptr : std::make_shared<T>();
    if (value) Coding<T>::Read(*value, data, reader);
  }
  static Data Write(const std::shared_ptr<T>& value, const FieldWriter& writer) {
    // Stored data gets a record with default values in place of an empty pointer, so reading it
    // back yields a record and not null.
    return value ? Coding<T>::Write(*value, writer) : writer.stored ? Coding<T>::Write(T(), writer) : Data();
  }
  static void Remap(std::shared_ptr<T>& value, const CopyMap& copies) {
    // Until now the copy shares its record with the original. It needs its own before the
    // references are changed, or the original's would change as well.
    if (value) RemapValue(*(value = std::make_shared<T>(*value)), copies);
  }
};

template <class... Args>
struct Coding<Event<Args...>> {
  static void Read(Event<Args...>& event, const Data& data, FieldReader& reader) {
    // The closing nullptr keeps the array from being empty for an event without arguments.
    // types[0] is thus the type of the first argument, or null if there is none.
    const std::type_info* const types[] = {&typeid(Args)..., nullptr};
    event.ReadBindings(data, reader, types[0]);
  }
  static Data Write(const Event<Args...>& event, const FieldWriter&) { return event.DescribeBindings(); }
  static void Remap(Event<Args...>& event, const CopyMap& copies) { event.KeepBindingsFor(copies); }
};

template <class T>
struct Coding<std::optional<T>> {
  static void Read(std::optional<T>& value, const Data& data, FieldReader& reader) {
    // emplace() starts from a fresh value, so nothing of the old one shows through where the data
    // leaves parts out.
    data.IsNull() ? value.reset() : Coding<T>::Read(value.emplace(), data, reader);
  }
  static Data Write(const std::optional<T>& value, const FieldWriter& writer) {
    return value ? Coding<T>::Write(*value, writer) : Data();
  }
  static void Remap(std::optional<T>& value, const CopyMap& copies) {
    if (value) RemapValue(*value, copies);
  }
};

namespace detail {
// The half that vectors and arrays have in common. Reading differs, since only a vector can change
// its size.
template <class Items, class T = typename Items::value_type>
struct ListCoding {
  static Data Write(const Items& values, const FieldWriter& writer) {
    Data items;
    // Makes it a list before anything is added, so an empty container is written as an empty list
    // and not as null.
    items.EditItems();
    for (const T& value : values) items.Append(Coding<T>::Write(value, writer));
    return items;
  }
  // Exists only if the item's own coding has a Remap, so a list of floats offers none.
  static void Remap(Items& values, const CopyMap& copies)
    requires requires(T value) { Coding<T>::Remap(value, copies); }
  {
    for (T& value : values) Coding<T>::Remap(value, copies);
  }
};
}  // namespace detail

// In content a single item needs no brackets.
template <class T>
struct Coding<std::vector<T>> : detail::ListCoding<std::vector<T>> {
  static void Read(std::vector<T>& values, const Data& data, FieldReader& reader) {
    // The data replaces what the constructor put in; it is not added to it.
    values.clear();
    // Stored data must hold a real list, while content may give a single item bare.
    for (const Data& item : reader.stored ? std::span(data.Items()) : OneOrMany(data)) {
      // An item type with ReadMany may add several values for one item, so the vector can end up
      // longer than the list in the data.
      if constexpr (requires { Coding<T>::ReadMany(values, item, reader); }) {
        Coding<T>::ReadMany(values, item, reader);
      } else {
        T value{};
        Coding<T>::Read(value, item, reader);
        values.push_back(std::move(value));
      }
    }
  }
};

template <class T, size_t kSize>
struct Coding<std::array<T, kSize>> : detail::ListCoding<std::array<T, kSize>> {
  static void Read(std::array<T, kSize>& values, const Data& data, FieldReader& reader) {
    // The count must match exactly, and a single item needs its brackets here. Items are read in
    // place, so those before a bad one have already changed.
    if (data.Items().size() != kSize) data.Fail("expected a list of " + std::to_string(kSize));
    for (size_t i = 0; i < kSize; ++i) Coding<T>::Read(values[i], data.Items()[i], reader);
  }
};

// Keyed by texts, named enums or integers.
template <class Key, class T, class Less>
struct Coding<std::map<Key, T, Less>> {
  static void Read(std::map<Key, T, Less>& values, const Data& data, FieldReader& reader) {
    values.clear();
    for (const auto& [name, item] : data.Members()) {
      // Names of members are texts. For an integer key the name is parsed as YAML first, so that
      // "3" becomes the number 3; enums and strings take the text as it is.
      Data given = std::is_integral_v<Key> ? Data::FromYaml(name) : Data(name);
      // The key is made here and has no position, so it borrows its item's for error messages.
      given.SetOrigin(item.Where());
      Key key{};
      Coding<Key>::Read(key, given, reader);
      Coding<T>::Read(values[key], item, reader);
    }
  }
  static Data Write(const std::map<Key, T, Less>& values, const FieldWriter& writer) {
    Data members;
    members.EditMembers();
    for (const auto& [key, value] : values)
      members.Set(Coding<Key>::Write(key, {}).AsText(), Coding<T>::Write(value, writer));
    return members;
  }
  static void Remap(std::map<Key, T, Less>& values, const CopyMap& copies) {
    // Only the values are led to the copies. Keys are texts, enums or integers and refer to
    // nothing.
    for (auto& [key, value] : values) RemapValue(value, copies);
  }
};

// Reads one value outside a scene, as content writes it.
template <class T>
T ReadAuthored(const Data& data, T value = {}) {
  // A plain reader, not a NodeBuilder, so there is no node from which a path could start. `value`
  // is what the reading starts from and supplies whatever parts the data leaves out; errors go to
  // the caller.
  FieldReader reader;
  Coding<T>::Read(value, data, reader);
  return value;
}

}  // namespace engine
