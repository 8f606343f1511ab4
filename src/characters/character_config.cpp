/*
 * Hands out the authored data of each doll and keeps in the settings which dolls are unlocked.
 * Skeleton, first outfit and skin catalogue are all reached through GetConfig, which searches the
 * one composite asset, so they come from the same entry. Authored outfits are widened to all slots
 * whenever they are read, and the stored ones stay as authored.
 */
#include "characters/character_config.h"

#include "engine/platform/settings.h"
#include "media/localization/localization_manager.h"

REGISTER(CharacterConfig);
REGISTER(CompositeConfig);
REGISTER(CharacterSpriteConfig);
REGISTER(ScriptableCompositeSkin);

namespace {

// A slot's number is its index in the new outfit. If only slot 2 was authored, entry 2 is replaced
// and the others keep their defaults. Of two entries for one slot the later wins, and a number
// beyond the list throws.
CharacterSkin WithAllSlots(const CharacterSkin& authored) {
  CharacterSkin whole(authored.ID(), authored.Name(), {});
  for (const SkinSlot& slot : authored.SkinSlots()) whole.SkinSlots().at(size_t(slot.Slot())) = slot;
  return whole;
}

}  // namespace

CharacterSkin CharacterConfig::CharacterSkin() const { return WithAllSlots(_characterSkin); }

CharacterSkin ScriptableCompositeSkin::CharacterSkin() const { return WithAllSlots(_characterSkin); }

void CharacterConfig::SetData(::CharacterType characterType, ::Character character, ::LocationType locationType,
                              std::string skeletonDataAssetPath, ::CharacterSkin characterSkin) {
  CharacterType = characterType;
  Character = character;
  LocationType = locationType;
  SkeletonDataAssetPath = std::move(skeletonDataAssetPath);
  _characterSkin = std::move(characterSkin);
}

namespace CharactersSkeletonDataAssetLoader {

Asset<CompositeConfig> Config() {
  static Asset<CompositeConfig> config;
  // An empty result is not kept as the answer: the next call tries again.
  if (!config) config = Catalog::Load<CompositeConfig>(COMPOSITE_CONFIG_PATH);
  return config;
}

Asset<CharacterConfig> GetConfig(Character character) {
  if (character == Character::NONE) character = Character::Avatar;
  if (const Asset<CompositeConfig> all = Config()) {
    for (const Asset<CharacterConfig>& config : all->CharacterConfigs) {
      if (config->Character == character) return config;
    }
  }
  // Reached when the composite asset is absent, too, not only when the doll is not listed.
  throw std::out_of_range(fmt::format("the doll {} is not in {}", character, COMPOSITE_CONFIG_PATH));
}

Asset<SkeletonData> LoadSkeletonDataAsset(Character character) {
  static std::map<std::string, Asset<SkeletonData>> loaded;
  const std::string path = GetConfig(character)->SkeletonDataAssetPath;
  // The key is the path, not the character, so dolls with the same path share one skeleton.
  if (!loaded.contains(path)) loaded[path] = Catalog::Load<SkeletonData>(path);
  return loaded[path];
}

CharacterSkin GetInitialSkin(Character character) { return GetConfig(character)->CharacterSkin(); }

Asset<Skins::Catalog> GetSkinsCatalog(Character character) { return GetConfig(character)->SkinsCatalog; }

}  // namespace CharactersSkeletonDataAssetLoader

namespace {

std::string OwnershipKey(Character character) {
  return fmt::format("{}{}", CharacterAvailability::SAVE_KEY_PREFIX, character);
}

}  // namespace

void CharacterAvailability::MarkIsCharacterUnlocked(Character character) {
  Settings::SetInt(OwnershipKey(character), 1);
  // Flushed before the event, so that the unlocking is already written when the listeners run.
  Settings::Flush();
  OnUnlocked(character);
}

// The key's presence decides, not its value.
bool CharacterAvailability::IsCharacterUnlocked(Character character) { return Settings::Has(OwnershipKey(character)); }

std::string ShownName(std::string_view outfitName) {
  // Before the texts are in, as in a scene tried out alone, the name stands as it is.
  if (outfitName.empty() || LocalizationManager::loaded_text_lang() == Language::None) return std::string(outfitName);
  return LocalizationManager::GetString(fmt::format("outfit_{}", outfitName), outfitName);
}
