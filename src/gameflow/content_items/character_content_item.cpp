/*
 * Answers whether a doll is bought, and records a purchase, through CharacterAvailability instead
 * of the settings key that the base class uses.
 */
#include "gameflow/content_items/character_content_item.h"

#include "characters/character_config.h"
#include "engine/platform/settings.h"

REGISTER(MasterCharacterPurchasedItem);

namespace Common {

REGISTER(CharacterContentItem);

bool CharacterContentItem::IsItemBought() const {
  return CharacterAvailability::IsCharacterUnlocked(_character->Character());
}

void CharacterContentItem::SetBoughtState() {
  CharacterAvailability::MarkIsCharacterUnlocked(_character->Character());
  Settings::Flush();
}

}  // namespace Common
