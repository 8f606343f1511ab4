/*
 * Reads and writes the basic values, vectors and colours. Vectors pass through ReadParts and
 * WriteParts as spans of floats, with a text such as "xyz" that names the parts in order. Reading
 * starts from the present value, so parts that the data leaves out survive. What is malformed ends
 * in Data::Fail, which carries the position in the content.
 */
#include "engine/core/fields.h"

namespace engine {
namespace {

// Stored JSON names the parts of a vector; content lists them.
void ReadParts(std::span<float> parts, size_t fewest, std::string_view names, const Data& data) {
  if (data.IsNumber()) return std::fill(parts.begin(), parts.end(), data.Float());
  if (data.IsMap()) {
    // Parts that are not named keep their value: {y: 3} read into (1, 2) gives (1, 3).
    for (size_t i = 0; i < parts.size(); ++i) {
      if (const Data* part = data.Find(names.substr(i, 1))) parts[i] = part->Float();
    }
    return;
  }
  const Data::List& items = data.Items();
  // `fewest` lets a type accept a shorter list. A Vec3 takes two or three numbers, so [4, 5] read
  // into (0, 0, 7) gives (4, 5, 7).
  if (items.size() < fewest || items.size() > parts.size()) data.Fail(fmt::format("expected {} numbers", parts.size()));
  for (size_t i = 0; i < items.size(); ++i) parts[i] = items[i].Float();
}

// The letter at index i of `names` belongs to parts[i], so both must have the same order as in
// ReadParts.
Data WriteParts(std::span<const float> parts, std::string_view names, const FieldWriter& writer) {
  Data data;
  for (size_t i = 0; i < parts.size(); ++i) {
    writer.stored ? data.Set(names.substr(i, 1), parts[i]) : data.Append(parts[i]);
  }
  return data;
}

template <int kSize>
void ReadVector(glm::vec<kSize, float>& vector, size_t fewest, const Data& data, std::string_view names = "xyzw") {
  std::array<float, kSize> parts;
  for (int i = 0; i < kSize; ++i) parts[i] = vector[i];
  // Works on a copy, so a failure leaves the vector as it was.
  ReadParts(parts, fewest, names, data);
  for (int i = 0; i < kSize; ++i) vector[i] = parts[i];
}

}  // namespace

int detail::ReadEnum(const EnumNames& names, const Data& data, const FieldReader& reader) {
  // Stored data may hold the bare number, which is not checked against the names. Content has to
  // use a name.
  if (reader.stored && !data.IsText()) return data.Int();
  if (const std::optional<int> value = names.ValueOf(data.AsText())) return *value;
  std::vector<std::string_view> known;
  for (const EnumNames::Entry& entry : names.Entries()) known.push_back(entry.name);
  // The list of known names is cut after 300 characters, so a large enum cannot flood the log.
  data.Fail(fmt::format("'{}' is none of {:.300}", data.AsText(), fmt::to_string(fmt::join(known, ", "))));
}

Object* detail::ResolveOne(const Data& path, FieldReader& reader, const RefKind& kind) {
  if (path.IsNull()) return nullptr;
  const std::vector<Object*> found = reader.Resolve(path, kind);
  if (found.size() != 1)
    path.Fail(fmt::format("'{}' means {} things, and this field holds one", path.AsText(), found.size()));
  return found.front();
}

void Coding<bool>::Read(bool& value, const Data& data, FieldReader&) { value = data.Bool(); }
Data Coding<bool>::Write(const bool& value, const FieldWriter&) { return value; }

void Coding<float>::Read(float& value, const Data& data, FieldReader&) { value = data.Float(); }
Data Coding<float>::Write(const float& value, const FieldWriter&) { return value; }

void Coding<double>::Read(double& value, const Data& data, FieldReader&) { value = data.Number(); }
Data Coding<double>::Write(const double& value, const FieldWriter&) { return value; }

void Coding<std::string>::Read(std::string& value, const Data& data, FieldReader&) {
  value = data.IsList() || data.IsMap() ? data.Text() : data.AsText();
}
Data Coding<std::string>::Write(const std::string& value, const FieldWriter&) { return value; }

void Coding<Data>::Read(Data& value, const Data& data, FieldReader&) { value = data; }
Data Coding<Data>::Write(const Data& value, const FieldWriter&) { return value; }

void Coding<Vec2>::Read(Vec2& value, const Data& data, FieldReader&) { ReadVector(value, 2, data); }
Data Coding<Vec2>::Write(const Vec2& v, const FieldWriter& writer) {
  return WriteParts(std::array{v.x, v.y}, "xy", writer);
}

void Coding<Vec3>::Read(Vec3& value, const Data& data, FieldReader&) { ReadVector(value, 2, data); }
Data Coding<Vec3>::Write(const Vec3& v, const FieldWriter& writer) {
  return WriteParts(std::array{v.x, v.y, v.z}, "xyz", writer);
}

void Coding<Vec4>::Read(Vec4& value, const Data& data, FieldReader&) { ReadVector(value, 4, data); }
Data Coding<Vec4>::Write(const Vec4& v, const FieldWriter& writer) {
  return WriteParts(std::array{v.x, v.y, v.z, v.w}, "xyzw", writer);
}

// Read as floats first, starting from the present value, so a part that is not given is kept here
// too.
void Coding<IVec2>::Read(IVec2& value, const Data& data, FieldReader&) { value = ReadAuthored(data, Vec2(value)); }
Data Coding<IVec2>::Write(const IVec2& v, const FieldWriter& writer) {
  return writer.stored ? Data(Data::Map{{"x", v.x}, {"y", v.y}}) : Data(Data::List{v.x, v.y});
}

void Coding<Color>::Read(Color& value, const Data& data, FieldReader& reader) {
  if (data.IsText()) {
    const std::optional<Color> color = Color::Parse(data.Text());
    if (!color) data.Fail(fmt::format("'{}' is no colour: write a palette name or \"#rrggbb\"", data.Text()));
    value = *color;
  } else if (data.IsList() && data.Items().size() == 2) {
    // The first item is read as a colour in its own right and then gets the opacity: ["#ff0000",
    // 0.5] is half transparent red. Two numbers work as well, [0.2, 0.5] being a dark grey at half
    // opacity.
    Read(value, data.Items()[0], reader);
    value.a = data.Items()[1].Float();
  } else {
    // YAML takes an unquoted # for the start of a comment, which leaves the value null.
    if (data.IsNull()) data.Fail("no colour: a \"#rrggbb\" needs its quotes");
    // Starts from 1 and not from the present colour, so [1, 0, 0] is opaque whatever stood there
    // before. A single number fills all four parts, opacity included.
    Vec4 parts(1);
    ReadVector(parts, 3, data, "rgba");
    value = {parts.x, parts.y, parts.z, parts.w};
  }
}
Data Coding<Color>::Write(const Color& c, const FieldWriter& writer) {
  return WriteParts(std::array{c.r, c.g, c.b, c.a}, "rgba", writer);
}

void Coding<Rect>::Read(Rect& value, const Data& data, FieldReader&) {
  // The array insists on exactly four numbers: [0, 1, 4, 3] gives min (0, 1) and max (4, 3).
  const auto [left, bottom, right, top] = ReadAuthored<std::array<float, 4>>(data);
  value = {{left, bottom}, {right, top}};
}
Data Coding<Rect>::Write(const Rect& r, const FieldWriter&) { return Data::List{r.min.x, r.min.y, r.max.x, r.max.y}; }

}  // namespace engine
