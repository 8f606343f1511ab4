// The figure on the creation screen, and the category and item buttons that dress her.
#pragma once

#include "characters/club_skins.h"
#include "characters/skin_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "hub/dolls/wardrobe/skin_item_button.h"

namespace Controllers {

// Its node has a Button and an Image.
class CategoryButton : public Component {
 public:
  AUTHORED(CategoryButton, Component, _categoryType);

  ItemType CategoryToShow() const { return _categoryType; }
  void SetSpriteImage(Asset<Picture> sprite) { Get<Image>()->picture = std::move(sprite); }
  void SetCategoryItems() { OnCategoryClick(_categoryType); }

  Event<ItemType> OnCategoryClick;

 private:
  void OnCreated() override;

  ItemType _categoryType{};
};

}  // namespace Controllers

namespace Location {

class CreatePersonController : public Component {
 public:
  AUTHORED(CreatePersonController, Component, _parent, _scroll, _categoryButton, _skinsController, _defaultIcon,
           _selectIcon);

  // Starts a new avatar, with an id that is free in this club and the club's first outfit.
  void Init(const SkinsDataForClub& skinsDataForClub);
  void ActivateItems(ItemType itemType);

  Ref<SkinController> SkinsController() const { return _skinsController; }
  const CharacterSkin& GetSkin() const { return *_skinsController->Skin(); }
  // The first button of that kind that costs nothing and would change her look, else the first of that kind, if any.
  Ref<Node> GetFreeItemFromList(ItemType itemType) const;

 private:
  void OnCreated() override;
  void CreateButtons(const SkinsDataForClub& skinsDataForClub);
  void SkinItemButton_OnSucceededClick(ItemType itemType, const std::string& skin);

  Ref<Node> _parent;
  Ref<ScrollView> _scroll;
  std::vector<Ref<Controllers::CategoryButton>> _categoryButton;
  Ref<SkinController> _skinsController;
  Asset<Picture> _defaultIcon, _selectIcon;
  bool _isActive = false;  // the item buttons have been made
  std::vector<Ref<SkinItemButton>> skinItems;
};

}  // namespace Location
