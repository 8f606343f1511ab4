// How a wardrobe item finds its place in an outfit.
#pragma once

#include "engine/prelude.h"
#include "model/character_skin.h"

// Puts a piece into the slot named as its kind, or a skin tone into Head and Body. Throws when the slot is missing.
void EquipItem(CharacterSkin& characterSkin, std::string_view itemSkin, ItemType itemType);

// For a kind of item that does not simply fill the slot of its name.
class ItemTypeEquiper {
 public:
  virtual ~ItemTypeEquiper() = default;

  virtual ::ItemType ItemType() const = 0;
  virtual void Equip(CharacterSkin& characterSkin, std::string_view itemSkin) const = 0;
};

// The item is a head; the body takes the tone that its name mentions.
class SkinEquiper : public ItemTypeEquiper {
 public:
  ::ItemType ItemType() const override { return ::ItemType::Skin; }
  void Equip(CharacterSkin& characterSkin, std::string_view itemSkin) const override;
};

class Equipment {
 public:
  RECORD(_itemType, _skinName);

  ::ItemType ItemType() const { return _itemType; }
  const std::string& SkinName() const { return _skinName; }

 private:
  ::ItemType _itemType{};
  std::string _skinName{kNoSkin};
};

// The pieces that a doll made from this template always wears, whatever her outfit says.
class ItemTypesEquiper : public Component {
 public:
  AUTHORED(ItemTypesEquiper, Component, _equipments);

  void Equip(CharacterSkin& characterSkin) const;

 private:
  std::vector<Equipment> _equipments;
};
