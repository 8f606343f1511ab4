/*
 * Puts pieces into an outfit by name: an item type fills the slot whose name equals its own. Skin
 * is the exception, as one piece sets both head and body.
 */
#include "characters/item_equipers.h"

REGISTER(ItemTypesEquiper);

namespace {

SkinSlot* FindSlot(CharacterSkin& skin, std::string_view slot_name) {
  for (SkinSlot& slot : skin.SkinSlots()) {
    if (NameOf(slot.Slot()) == slot_name) return &slot;
  }
  return nullptr;
}

void Fill(CharacterSkin& skin, std::string_view slot_name, std::string_view piece) {
  SkinSlot* slot = FindSlot(skin, slot_name);
  if (!slot) throw std::out_of_range(fmt::format("the outfit \"{}\" has no slot {}", skin.Name(), slot_name));
  slot->SkinName = piece;
}

// The first tone in list order that occurs anywhere in the name wins, so a name with both "dark"
// and "brown" gives brown. A name with none of them counts as white.
std::string_view ToneOf(std::string_view head) {
  for (const std::string_view tone : {"brown", "dark", "light", "middle"}) {
    if (head.find(tone) != std::string_view::npos) return tone;
  }
  return "white";
}

}  // namespace

void EquipItem(CharacterSkin& characterSkin, std::string_view itemSkin, ItemType itemType) {
  if (const SkinEquiper tones; itemType == tones.ItemType()) {
    tones.Equip(characterSkin, itemSkin);
  } else {
    Fill(characterSkin, NameOf(itemType), itemSkin);
  }
}

void SkinEquiper::Equip(CharacterSkin& characterSkin, std::string_view itemSkin) const {
  Fill(characterSkin, NameOf(Slot::Body), fmt::format("body/{}", ToneOf(itemSkin)));
  Fill(characterSkin, NameOf(Slot::Head), itemSkin);
}

void ItemTypesEquiper::Equip(CharacterSkin& characterSkin) const {
  for (const Equipment& equipment : _equipments) {
    // Types for which this outfit has no slot are passed over, as Fill would throw for them. Skin
    // is let through because it fills Body and Head.
    if (equipment.ItemType() == ItemType::Skin || FindSlot(characterSkin, NameOf(equipment.ItemType()))) {
      EquipItem(characterSkin, equipment.SkinName(), equipment.ItemType());
    }
  }
}
