// A data asset is an authored object that belongs to no scene: settings, a catalogue, a table. It is written in a
// *.assets.yaml file, loaded on first use, and then shared for the rest of the run.
//
//   class PathData : public DataAsset { public: AUTHORED(PathData, DataAsset, points); ... };
//   Asset<PathData> path = Catalog::Load<PathData>("PathDatas/ONE_WHEEL");
#pragma once

#include "engine/core/fields.h"

namespace engine {

class DataAsset : public Authored {
 public:
  AUTHORED(DataAsset, Authored);

  static constexpr std::string_view kContentKind = "asset";
  static Asset<DataAsset> Load(const ContentEntry& entry);
  // A field names an asset, or spells one out in place: {Class: {fields}}.
  static Asset<DataAsset> FromAuthored(const Data& data);

  // Without its folder.
  const std::string& AssetName() const { return _asset_name; }

 private:
  static Asset<DataAsset> Make(const Data& description);

  std::string _asset_name;
};

}  // namespace engine
