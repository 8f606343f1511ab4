/*
 * Gives each layer name an index in the order of first use, and reads and writes masks by those
 * names. The table only grows, so an index stays good for the run.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <deque>

namespace engine {
namespace {

// A deque, because Name hands out references, which appending must not invalidate.
std::deque<std::string>& Names() {
  static auto& names = *new std::deque<std::string>{"Default"};
  return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
  const auto index = std::ranges::find(Names(), name) - Names().begin();
  // A known name has an index of at most 63; 64 comes up only when the table is full and the name
  // is new.
  if (index == kMost) throw DataError({}, fmt::format("layer '{}' is one too many: reuse a name", name));
  if (index == std::ssize(Names())) Names().emplace_back(name);
  _index = static_cast<uint8_t>(index);
}

const std::string& Layer::Name() const { return Names()[_index]; }

void Coding<LayerMask>::Read(LayerMask& mask, const Data& data, FieldReader& reader) {
  mask = {};
  if (data.IsMap()) {
    data.AllowOnly({"except"});
    Read(mask, data["except"], reader);
    mask = ~mask;
    return;
  }
  for (const Data& name : OneOrMany(data)) mask = name.Text() == "all" ? LayerMask::All() : mask | Layer(name.Text());
}

Data Coding<LayerMask>::Write(LayerMask mask, const FieldWriter&) {
  if (mask == LayerMask::All()) return "all";
  Data::List names;
  for (const std::string& name : Names()) {
    if (mask.Contains(Layer(name))) names.emplace_back(name);
  }
  return names;
}

}  // namespace engine
