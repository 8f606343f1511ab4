/*
 * Makes data assets from content: Make picks the class and creates an empty object, then Fill
 * reads its fields. Load does this once for an entry and shares the result, while FromAuthored
 * either looks a name up or makes a new object from a description in place.
 */
#include "engine/scene/data_asset.h"

#include "engine/content/node_builder.h"

namespace engine {
namespace {

void Fill(DataAsset& asset, const Data& description) {
  NodeBuilder builder;
  asset.AuthoredFields().Read(description.Members().front().second, builder);
}

}  // namespace

REGISTER(DataAsset);

Asset<DataAsset> DataAsset::Make(const Data& description) {
  if (description.Members().size() != 1) description.Fail("an asset is written {Class: {fields}}");
  const auto& [class_name, fields] = description.Members().front();
  const ClassInfo& info = ClassInfo::Resolve(class_name, fields.Where());
  if (!info.IsA(StaticClass()) || !info.create)
    fields.Fail(fmt::format("{} is no data asset that can be made", info.name));
  return Asset<DataAsset>(static_cast<DataAsset*>(info.create()));
}

Asset<DataAsset> DataAsset::Load(const ContentEntry& entry) {
  static auto& loaded = *new std::map<const ContentEntry*, Asset<DataAsset>>;
  // Filling may load further assets into this map; the reference survives that, because a std::map
  // does not move its elements on insertion.
  Asset<DataAsset>& asset = loaded[&entry];
  if (asset) return asset;
  const Data description = entry.Describe();
  asset = Make(description);  // known before it is filled, so that assets may refer to each other
  asset->_asset_name = entry.ShortName();
  Fill(*asset, description);
  return asset;
}

Asset<DataAsset> DataAsset::FromAuthored(const Data& data) {
  // Anything but a map is taken as a reference to catalogued content.
  if (!data.IsMap()) return Catalog::Load<DataAsset>(Catalog::Resolve(kContentKind, data));
  const Asset<DataAsset> asset = Make(data);
  Fill(*asset, data);
  return asset;
}

}  // namespace engine
