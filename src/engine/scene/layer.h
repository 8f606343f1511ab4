// Named layers, by which cameras choose what they see and physics what it finds. A layer exists once it is named.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/fields.h"

namespace engine {

class Layer {
 public:
  static constexpr int kMost = 64;

  Layer() = default;  // "Default"
  Layer(const char* name) : Layer(std::string_view(name)) {}
  explicit Layer(std::string_view name);

  const std::string& Name() const;
  int Index() const { return _index; }  // differs from run to run: never store it
  bool operator==(const Layer&) const = default;

 private:
  uint8_t _index = 0;
};

// In content: a name, a list of names, `all`, or {except: names}.
class LayerMask {
 public:
  constexpr LayerMask() = default;  // no layer
  LayerMask(Layer layer) : _bits(uint64_t{1} << layer.Index()) {}
  LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) *this = *this | layer;
  }
  static constexpr LayerMask All() { return ~LayerMask(); }

  bool Contains(Layer layer) const { return _bits >> layer.Index() & 1; }
  constexpr LayerMask operator|(LayerMask other) const { return FromBits(_bits | other._bits); }
  constexpr LayerMask operator&(LayerMask other) const { return FromBits(_bits & other._bits); }
  constexpr LayerMask operator~() const { return FromBits(~_bits); }
  bool operator==(const LayerMask&) const = default;

 private:
  static constexpr LayerMask FromBits(uint64_t bits) {
    LayerMask mask;
    mask._bits = bits;
    return mask;
  }

  uint64_t _bits = 0;
};

template <>
struct Coding<Layer> {
  static void Read(Layer& layer, const Data& data, FieldReader&) { layer = Layer(data.Text()); }
  static Data Write(Layer layer, const FieldWriter&) { return layer.Name(); }
};

template <>
struct Coding<LayerMask> {
  static void Read(LayerMask& mask, const Data& data, FieldReader& reader);
  static Data Write(LayerMask mask, const FieldWriter&);
};

}  // namespace engine
