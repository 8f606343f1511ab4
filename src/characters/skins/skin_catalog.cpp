/*
 * Finds catalogue pieces by name and loads their data by id. The provider keeps one reference for
 * each GetSkin, and each ReleaseSkin gives one back, so the calls have to be paired.
 */
#include "characters/skins/skin_catalog.h"

namespace Skins {
REGISTER(Catalog);
}
REGISTER(SkinData);

int CatalogExtensions::FindSkinID(const Skins::Catalog& catalog, std::string_view skinName) {
  // The first entry wins when a name is listed twice.
  const auto entry = std::ranges::find(catalog.Data(), skinName, &CatalogData::SkinName);
  return entry == catalog.Data().end() ? kNotListed : entry->ID;
}

ResourcesSkinDataProvider::ResourcesSkinDataProvider(Asset<Skins::Catalog> catalog)
    : _catalog(catalog ? std::move(catalog) : std::make_shared<Skins::Catalog>()) {}

Asset<SkinData> ResourcesSkinDataProvider::GetSkin(int id) {
  const auto entry = std::ranges::find(_catalog->Data(), id, &CatalogData::ID);
  if (entry == _catalog->Data().end()) throw std::out_of_range(fmt::format("the skin catalogue has no id {}", id));
  const Asset<SkinData> data = engine::Catalog::Load<SkinData>(entry->Address);
  if (!data) throw std::runtime_error(fmt::format("there is no skin data \"{}\"", entry->Address));
  // Added even if the piece is already held, so two wearings need two releases.
  return _loadedSkinDatas.emplace_back(data);
}

void ResourcesSkinDataProvider::ReleaseSkin(int id) {
  // Compares the asset's own ID, which is also what SkinSetter passes, and removes one entry at
  // most.
  const auto loaded = std::ranges::find(_loadedSkinDatas, id, &SkinData::ID);
  if (loaded != _loadedSkinDatas.end()) _loadedSkinDatas.erase(loaded);
}
