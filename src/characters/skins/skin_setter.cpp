/*
 * Composes a look from named pieces and puts it on a skeleton. SetSkin gathers pieces into a
 * pending skin, and ApplySkin first replaces pictures for the catalogue pieces and then has the
 * skeleton wear the result. The catalogue data stays held while the look is worn, until
 * ReleaseAllSkins restores the pictures and returns it.
 */
#include "characters/skins/skin_setter.h"

#include "model/character_skin.h"

const Skin* SkinHandlerBase::GetSkin(std::string_view skinName) const {
  return _skeleton->GetData() ? _skeleton->GetData()->FindSkin(skinName) : nullptr;
}

Asset<Picture> SkinHandlerBase::GetMaterial(std::string_view originalMaterialName) const {
  for (const auto& [name, skin] : _skeleton->GetData()->Skins()) {
    for (const auto& attachment : skin.All()) {
      // The first attachment of that name with a source decides, whichever skin it belongs to.
      if (attachment->source && attachment->name == originalMaterialName) {
        return Catalog::Load<Picture>(*attachment->source);
      }
    }
  }
  throw std::out_of_range(fmt::format("the skeleton has no picture \"{}\"", originalMaterialName));
}

void SkinHandlerBase::ApplyMaterial(std::string_view originalMaterialName, Asset<Picture> customMaterial) {
  // The lookup is a check: it throws for a name that the skeleton lacks, before anything is
  // replaced.
  if (GetMaterial(originalMaterialName)) _skeleton->ReplacePicture(originalMaterialName, std::move(customMaterial));
}

void SkinHandlerBase::ClearAllMaterials() {
  // Lets a setter be released when there is no skeleton left to restore.
  if (_skeleton) _skeleton->RestorePictures();
}

void SkinSetter::SetSkin(std::string_view name) {
  if (name == kNoSkin) return;
  const int id = CatalogExtensions::FindSkinID(_skinProvider->Catalog(), name);
  // From here name views the string inside the asset, which stays alive because _skinDatas holds
  // it. A listed piece that cannot be loaded throws here and is not merely logged.
  if (id != CatalogExtensions::kNotListed) name = _skinDatas.emplace_back(_skinProvider->GetSkin(id))->SkinName;
  if (const Skin* piece = _skinHandler.GetSkin(name)) {
    _skin.Add(*piece);
  } else {
    Log::Error("Cant find skin {}", name);
  }
}

void SkinSetter::ApplySkin() {
  for (const Asset<SkinData>& data : _skinDatas) {
    for (size_t i = 0; i < data->OriginalMaterialsNames.size(); ++i) {
      // The two lists are paired by index; at() throws when a name has no picture to go with it.
      _skinHandler.ApplyMaterial(data->OriginalMaterialsNames[i], data->CustomMaterials.at(i));
    }
  }
  // Leaves an empty skin behind, so that the next look does not inherit these pieces.
  _skinHandler.ApplySkin(std::exchange(_skin, Skin()));
}

void SkinSetter::ReleaseAllSkins() {
  for (const Asset<SkinData>& data : _skinDatas) _skinProvider->ReleaseSkin(data->ID);
  _skinHandler.ClearAllMaterials();
  _skinDatas.clear();
}

void DefaultSkinSetter::SetSkin(std::string_view name) {
  if (name == kNoSkin) return;
  const Skin* piece = _skeletonComponent->GetData()->FindSkin(name);
  if (!piece) throw std::out_of_range(fmt::format("Cant find skin {}", name));
  _skin.Add(*piece);
}
