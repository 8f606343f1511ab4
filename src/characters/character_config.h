// What is authored about each doll, the loader that hands it out, and which ready-made dolls the player owns.
#pragma once

#include "characters/skins/skin_catalog.h"
#include "engine/animation/skeleton/skeleton_data.h"
#include "model/character.h"
#include "model/character_skin.h"
#include "model/location_type.h"

class CharacterConfig : public DataAsset {
 public:
  AUTHORED(CharacterConfig, DataAsset, CharacterType, Character, LocationType, SkeletonDataAssetPath, Price,
           _characterSkin, SkinsCatalog);

  // For a configuration made at run time. It has no price and no catalogue.
  void SetData(::CharacterType characterType, ::Character character, ::LocationType locationType,
               std::string skeletonDataAssetPath, ::CharacterSkin characterSkin);
  ::CharacterSkin CharacterSkin() const;  // with all slots, whichever were authored

  ::CharacterType CharacterType{};
  ::Character Character{};
  ::LocationType LocationType{};
  std::string SkeletonDataAssetPath;
  int Price = 0;
  Asset<Skins::Catalog> SkinsCatalog;

 private:
  ::CharacterSkin _characterSkin;
};

class CompositeConfig : public DataAsset {
 public:
  AUTHORED(CompositeConfig, DataAsset, CharacterConfigs);

  std::vector<Asset<CharacterConfig>> CharacterConfigs;
};

// A ready-made doll's portrait. They all lie in the folder "characters/portraits".
class CharacterSpriteConfig : public DataAsset {
 public:
  AUTHORED(CharacterSpriteConfig, DataAsset, Character, Sprite);

  ::Character Character{};
  Asset<Picture> Sprite;
};

// An outfit kept as an asset.
class ScriptableCompositeSkin : public DataAsset {
 public:
  AUTHORED(ScriptableCompositeSkin, DataAsset, _characterSkin);

  ::CharacterSkin CharacterSkin() const;  // with all slots, whichever were authored

 private:
  ::CharacterSkin _characterSkin;
};

// Here NONE means Avatar: a game entered without a doll shows the built-in one. Any other doll without a
// configuration throws.
namespace CharactersSkeletonDataAssetLoader {

inline constexpr std::string_view COMPOSITE_CONFIG_PATH = "Characters/CompositeConfig";

Asset<CompositeConfig> Config();
Asset<CharacterConfig> GetConfig(Character character);
// Loaded once for each path, and kept for the run.
Asset<SkeletonData> LoadSkeletonDataAsset(Character character);
CharacterSkin GetInitialSkin(Character character);
Asset<Skins::Catalog> GetSkinsCatalog(Character character);

}  // namespace CharactersSkeletonDataAssetLoader

// The name that the player reads for an outfit's name: the built-in outfits and the ready-made dolls have a text
// "outfit_NAME" in each language, any other name stands as it is. What is stored keeps the outfit's own name.
std::string ShownName(std::string_view outfitName);

struct CharacterAvailability {
  static constexpr std::string_view SAVE_KEY_PREFIX = "CharacterAvailability_";

  static void MarkIsCharacterUnlocked(Character character);
  static bool IsCharacterUnlocked(Character character);

  static inline Event<Character> OnUnlocked;
};
