// The doll that the player last sent from a club's room into a game, for the game and the way back to read.
// The hub fills it in at its entry points. It is not stored.
#pragma once

#include <memory>

#include "model/character.h"
#include "model/character_skin.h"
#include "model/location_type.h"

struct CharacterTransferInfo {
  static inline ::Character Character = ::Character::Avatar;
  static inline ::LocationType LocationType = ::LocationType::WATER_CLUB;
  static inline ::CabinetType CabinetType = ::CabinetType::NONE;
  static inline int AvatarID = 0;
  // Shared with the doll, not a copy: the fitting room dresses her through it. Never empty.
  static inline std::shared_ptr<CharacterSkin> SkinVariant =
      std::make_shared<CharacterSkin>(CharacterSkins::VuvuZedu());

  // Keeps the skin.
  static void Reset() {
    Character = ::Character::NONE;
    LocationType = ::LocationType::NONE;
    CabinetType = ::CabinetType::NONE;
    AvatarID = -1;
  }
};
