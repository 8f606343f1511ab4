// The cooked form of Data: a tag, a line and a payload for each value. A file name is written only
// where it differs from that of the value before.
#include <bit>

#include "engine/core/data.h"

namespace engine {
namespace {

// These numbers are written into the bytes, so changing their order changes what stored data
// means. kFile is no value: it precedes one and switches the current file.
enum Tag : uint8_t { kNull, kFalse, kTrue, kInteger, kNumber, kText, kList, kMap, kFile };

// Bounds the decoder's recursion. The root is at depth 0, so depth 256 is still read and 257 is
// refused.
constexpr int kDeepestNesting = 256;

class Encoder {
 public:
  std::string Take() { return std::move(_bytes); }

  void Value(const Data& data) {
    // Compares pointers, not names, relying on Origin::At giving one pointer for each name.
    // Encoder and Decoder both start with no file and switch at the same points in the stream. A
    // value without a file after one with a file writes an empty name, which the Decoder turns
    // back into null.
    if (data.Where().file != _file) {
      _file = data.Where().file;
      Count(kFile);
      Text(data.Where().File());
    }
    const auto begin = [&](Tag tag) {
      Count(tag);
      Count(static_cast<uint32_t>(data.Where().line));
    };
    if (data.IsNull()) {
      begin(kNull);
    } else if (data.IsBool()) {
      begin(data.Bool() ? kTrue : kFalse);
    } else if (data.IsInteger()) {
      begin(kInteger);
      // Negative numbers become large unsigned ones and take ten bytes; the Decoder's cast
      // restores the sign.
      Count(static_cast<uint64_t>(data.Integer()));
    } else if (data.IsNumber()) {
      begin(kNumber);
      // Storing the bits keeps the double exact, including negative zero and infinity.
      Count(std::bit_cast<uint64_t>(data.Number()));
    } else if (data.IsText()) {
      begin(kText);
      Text(data.Text());
    } else if (data.IsList()) {
      begin(kList);
      Count(data.Items().size());
      for (const Data& item : data.Items()) Value(item);
    } else {
      begin(kMap);
      Count(data.Members().size());
      for (const auto& [key, value] : data.Members()) {
        Text(key);
        Value(value);
      }
    }
  }

 private:
  // Seven bits to a byte, lowest first; the top bit says that more follow.
  void Count(uint64_t value) {
    // 300 becomes the bytes 172 and 2: its low seven bits, 44, with the top bit set, then 300 >>
    // 7. Decoding gives 44 + (2 << 7) = 300.
    for (; value >= 128; value >>= 7) _bytes += static_cast<char>(value | 128);
    _bytes += static_cast<char>(value);
  }

  void Text(std::string_view text) {
    Count(text.size());
    _bytes += text;
  }

  std::string _bytes;
  const std::string* _file = nullptr;
};

class Decoder {
 public:
  explicit Decoder(std::string_view bytes) : _rest(bytes) {}

  Data Value(int depth) {
    if (depth > kDeepestNesting) Damaged();
    uint64_t tag = Count();
    if (tag == kFile) {
      const std::string_view name = Text();
      _file = name.empty() ? nullptr : Origin::At(name, 0).file;
      tag = Count();
    }
    // Fixed before the payload is read, because nested values may switch _file.
    const Origin origin{_file, static_cast<int>(Count())};
    Data data = Payload(tag, depth);
    data.SetOrigin(origin);
    return data;
  }

 private:
  [[noreturn]] static void Damaged() { throw DataError({}, "cooked data is damaged"); }

  Data Payload(uint64_t tag, int depth) {
    switch (tag) {
      case kNull:
        return {};
      case kFalse:
      case kTrue:
        return tag == kTrue;
      case kInteger:
        return static_cast<int64_t>(Count());
      case kNumber:
        return std::bit_cast<double>(Count());
      case kText:
        return Text();
      case kList: {
        // Length() has capped the count by the bytes left, so a damaged count cannot ask for an
        // arbitrarily large allocation.
        Data::List items(Length());
        for (Data& item : items) item = Value(depth + 1);
        return items;
      }
      case kMap: {
        Data::Map members(Length());
        for (auto& [key, value] : members) {
          key = Text();
          value = Value(depth + 1);
        }
        return members;
      }
      default:
        Damaged();
    }
  }

  uint64_t Count() {
    uint64_t value = 0;
    // Ten bytes cover 64 bits. Running out of input, or a tenth byte that still announces more,
    // counts as damage.
    for (int shift = 0; shift < 64 && !_rest.empty(); shift += 7) {
      const auto byte = static_cast<uint8_t>(_rest.front());
      _rest.remove_prefix(1);
      value |= static_cast<uint64_t>(byte & 127) << shift;
      if (byte < 128) return value;
    }
    Damaged();
  }

  size_t Length() {
    const uint64_t length = Count();
    if (length > _rest.size()) Damaged();
    return length;
  }

  // The view points into the input, so callers copy what they keep: Data and the map keys make
  // their own strings.
  std::string_view Text() {
    const size_t length = Length();
    const std::string_view text = _rest.substr(0, length);
    _rest.remove_prefix(length);
    return text;
  }

  std::string_view _rest;
  const std::string* _file = nullptr;
};

}  // namespace

std::string Data::ToBinary() const {
  Encoder encoder;
  encoder.Value(*this);
  return encoder.Take();
}

Data Data::FromBinary(std::string_view bytes) { return Decoder(bytes).Value(0); }

}  // namespace engine
