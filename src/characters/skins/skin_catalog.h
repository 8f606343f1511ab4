// Most pieces are plain skins of the skeleton. Those in a doll's catalogue are data assets instead, loaded only while
// they are worn, that name a skin and the pictures to draw in place of some of its own.
#pragma once

#include "engine/prelude.h"
#include "engine/render/picture.h"
#include "engine/scene/data_asset.h"

struct CatalogData {
  RECORD(ID, SkinName, Address);

  int ID = 0;
  std::string SkinName;  // what an outfit calls the piece
  std::string Address;   // the full name of its SkinData
};

namespace Skins {

class Catalog : public DataAsset {
 public:
  AUTHORED(Catalog, DataAsset, _data);

  const std::vector<CatalogData>& Data() const { return _data; }
  void SetData(std::vector<CatalogData> data) { _data = std::move(data); }

 private:
  std::vector<CatalogData> _data;
};

}  // namespace Skins

namespace CatalogExtensions {

inline constexpr int kNotListed = -1;

int FindSkinID(const Skins::Catalog& catalog, std::string_view skinName);

}  // namespace CatalogExtensions

class SkinData : public DataAsset {
 public:
  AUTHORED(SkinData, DataAsset, ID, SkinName, OriginalMaterialsNames, CustomMaterials);

  int ID = 0;
  std::string SkinName;
  // Pairs: the short name of one of the skeleton's pictures, and what is drawn in its place.
  std::vector<std::string> OriginalMaterialsNames;
  std::vector<Asset<Picture>> CustomMaterials;
};

class ISkinProvider {
 public:
  virtual ~ISkinProvider() = default;

  virtual const Skins::Catalog& Catalog() const = 0;
  virtual Asset<SkinData> GetSkin(int id) = 0;
  virtual void ReleaseSkin(int id) = 0;
};

// Loads pieces from the game's own content.
class ResourcesSkinDataProvider : public ISkinProvider {
 public:
  // No catalogue is an empty one.
  explicit ResourcesSkinDataProvider(Asset<Skins::Catalog> catalog);

  const Skins::Catalog& Catalog() const override { return *_catalog; }
  Asset<SkinData> GetSkin(int id) override;  // throws for an id that it cannot load
  void ReleaseSkin(int id) override;

 private:
  Asset<Skins::Catalog> _catalog;
  std::vector<Asset<SkinData>> _loadedSkinDatas;  // once for each time that it is worn
};
