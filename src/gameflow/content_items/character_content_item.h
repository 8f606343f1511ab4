// A ready-made doll sold as a content item. She counts as bought once she is unlocked, however that came about.
#pragma once

#include "gameflow/content_items/content_item.h"
#include "model/character.h"

class MasterCharacterPurchasedItem : public Component {
 public:
  AUTHORED(MasterCharacterPurchasedItem, Component, character);

  ::Character Character() const { return character; }

 private:
  ::Character character{};
};

namespace Common {

class CharacterContentItem : public ContentItem {
 public:
  AUTHORED(CharacterContentItem, ContentItem, _character);

  bool IsItemBought() const override;
  void SetBoughtState() override;

 private:
  Ref<MasterCharacterPurchasedItem> _character;
};

}  // namespace Common
