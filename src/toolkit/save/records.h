// What a club remembers between visits. The field names and their order are in stored progress.
#pragma once

#include "engine/prelude.h"
#include "model/character_skin.h"
#include "model/taker_type.h"

namespace Game::Scripts::SaveModule {

// Player-made dolls with their outfits.
struct CharactersSkinsSave {
  RECORD(CharactersSkins);

  // For an unknown id, a nameless doll who wears nothing.
  CharacterSkin GetSkinByID(int id) const;
  bool HasSkin(int id) const;
  void ReplaceOrAddSkin(const CharacterSkin& skin);
  void RemoveSkinByID(int id);
  void RemoveAll() { CharactersSkins.clear(); }
  // The smallest that no doll has.
  int GetFreeID() const;

  std::vector<CharacterSkin> CharactersSkins;
};

// Ready-made dolls, by the names of `Character`.
struct MastersSkinsSave {
  RECORD(Masters);

  void ReplaceOrAddSkin(const std::string& name);
  void RemoveSkin(const std::string& name);
  void RemoveAll() { Masters.clear(); }

  std::vector<std::string> Masters;
};

// An outfit from the shop, standing on a place.
class ActivityData {
 public:
  RECORD(takerIndex, skin, itemType, takerType);

  ActivityData() = default;
  ActivityData(int takerIndex, std::string skin, ::ItemType itemType, ::TakerType takerType)
      : takerIndex(takerIndex), skin(std::move(skin)), itemType(itemType), takerType(takerType) {}

  int TakerIndex() const { return takerIndex; }
  const std::string& Skin() const { return skin; }
  ::ItemType ItemType() const { return itemType; }
  ::TakerType TakerType() const { return takerType; }

 private:
  int takerIndex = 0;
  std::string skin;
  ::ItemType itemType{};
  ::TakerType takerType{};
};

struct ActivitiesSave {
  RECORD(ActivitiesData);

  // Appends it unless it is itself one of the entries: equal values may stand twice.
  void ReplaceOrAddData(const ActivityData& data);
  void RemoveBySkin(const std::string& skin);  // the first only

  std::vector<ActivityData> ActivitiesData;
};

}  // namespace Game::Scripts::SaveModule
