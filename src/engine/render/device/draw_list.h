// What the batch hands to the device: world-space triangles, and the calls that draw them in order.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/render/page.h"

namespace engine {

enum class Mixing : uint8_t { Over, Replace, Multiply };
enum class MaskRole : uint8_t { None, Inside, Outside, Shape };

// What is tested is hidden behind what has been written, whichever was drawn first. Written is tested too.
NAMED_ENUM(Depth, Ignored, Tested, Written);

struct PackedVertex {
  Vec3 position;
  Vec2 uv;
  Pixel color;  // premultiplied
};

struct DrawState {
  const Page* page = nullptr;
  Rect clip;
  Mixing mixing = Mixing::Over;
  MaskRole mask_role = MaskRole::None;
  Depth depth = Depth::Ignored;

  bool operator==(const DrawState&) const = default;
};

struct DrawCall {
  DrawState state;
  uint32_t first_index = 0, index_count = 0;
  bool wipes_mask = false;
  // Of its page's texels to a pixel of the target, where it shows the page smallest and largest.
  float most_texels_per_pixel = 0, least_texels_per_pixel = std::numeric_limits<float>::infinity();
  // The least and most of the page's texture coordinate u that it shows: which of the page's layers it draws from.
  float least_u = std::numeric_limits<float>::infinity(), most_u = -std::numeric_limits<float>::infinity();
};

// A list that is refilled in every frame. It keeps its memory, and hands out room without clearing it.
template <class T>
class Scratch {
 public:
  T* Extend(size_t count) {
    if (_used + count > _items.size()) _items.resize(2 * (_used + count));
    return _items.data() + std::exchange(_used, _used + count);
  }
  void Clear() { _used = 0; }
  uint32_t Count() const { return uint32_t(_used); }
  std::span<const T> Items() const { return {_items.data(), _used}; }

 private:
  std::vector<T> _items;
  size_t _used = 0;
};

struct DrawList {
  // Where the last opaque thing over all of the viewport begins, with nothing tested for depth from there on: what the
  // list draws before it is hidden, but for the mask's shapes, which are drawn elsewhere.
  struct Cover {
    size_t call;
    uint32_t first_index;
  };

  // What of a call is drawn: the whole of it, nothing before the cover, or its part from the cover on.
  DrawCall Shown(size_t index) const {
    DrawCall call = calls[index];
    if (!cover || index > cover->call || call.state.mask_role == MaskRole::Shape) return call;
    const uint32_t hidden = index < cover->call ? call.index_count : cover->first_index - call.first_index;
    call.first_index += hidden;
    call.index_count -= hidden;
    return call;
  }

  Mat4 projection;
  Rect viewport;
  Scratch<PackedVertex> vertices;
  Scratch<uint32_t> indices;
  std::vector<DrawCall> calls;
  std::optional<Cover> cover;
};

}  // namespace engine
