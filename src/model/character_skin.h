// The look of one doll: for each slot, the name of a skin in her skeleton data ("shoes/shoes_aqua/shoes_0_aqua").
// These are values, so a copy shares nothing with its source. The field names are in stored progress.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "model/slot.h"

// The skin name of a slot in which nothing is worn.
inline constexpr std::string_view kNoSkin = "null";

class SkinSlot {
 public:
  RECORD(_slot, SkinName);

  SkinSlot() = default;
  SkinSlot(::Slot slot, std::string_view skinName) : SkinName(skinName), _slot(slot) {}

  ::Slot Slot() const { return _slot; }
  bool operator==(const SkinSlot&) const = default;

  std::string SkinName;

 private:
  ::Slot _slot{};
};

class CharacterSkin {
 public:
  RECORD(_id, _name, _skinSlots);

  CharacterSkin() = default;
  // Given no slots, it has all of them, empty.
  CharacterSkin(int id, std::string name, std::vector<SkinSlot> skinSlots);

  int ID() const { return _id; }  // tells apart the player-made dolls of a club
  const std::string& Name() const { return _name; }
  void SetName(std::string newName) { _name = std::move(newName); }
  const std::vector<SkinSlot>& SkinSlots() const { return _skinSlots; }
  std::vector<SkinSlot>& SkinSlots() { return _skinSlots; }

  // Throws for a slot that it does not have.
  const std::string& GetSkinNameInSlot(Slot slot) const;
  std::vector<std::string> GetAllSkinNames() const;  // in order, the empty slots' too
  std::vector<SkinSlot> CreateCopyOfSkinSlots() const { return _skinSlots; }
  CharacterSkin Clone() const { return *this; }

  bool operator==(const CharacterSkin&) const = default;

 private:
  int _id = 0;
  std::string _name;
  std::vector<SkinSlot> _skinSlots;
};

namespace CharacterSkinExtensions {

// What each part of a skin name starts with, by the view that the piece is drawn for.
inline constexpr std::string_view THREE_QUARTERS = "3_4_";
inline constexpr std::string_view FRONT = "front_";

// Swaps every piece for its twin in that pose, in place.
CharacterSkin& ChangeStandingTo(CharacterSkin& characterSkin, StandingPose standingPose);

}  // namespace CharacterSkinExtensions

// The built-in outfits of player-made dolls.
namespace CharacterSkins {

CharacterSkin VuvuZedu();  // the water club's, worn in a game that was entered without a doll
CharacterSkin SportClub();

}  // namespace CharacterSkins
