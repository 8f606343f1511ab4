// The fitting room's wardrobe: its category buttons, the list of the chosen category's pieces, and the camera that goes
// to look at where they are worn.
#pragma once

#include "characters/skin_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "hub/dolls/wardrobe/skin_item_button.h"

struct CameraTypeSettings {
  RECORD(type, position, size);

  ItemType type{};
  Ref<Node> position;
  float size = 5;  // half the height of the view
};

class CameraMover : public Component {
 public:
  AUTHORED(CameraMover, Component, cam, dataSettings);
  BINDABLE(ResetToStart);

  void GoToPosition(ItemType type);
  void ResetCameraPosition(Vec2 position, float ortoSize, float time);
  void ResetToStart();

 private:
  void OnCreated() override;

  Ref<Camera> cam;
  std::vector<CameraTypeSettings> dataSettings;
  Vec2 defaultposition;
  float defaultSize = 0;
  Tween moving;
};

class CategoryButton : public Component {
 public:
  AUTHORED(CategoryButton, Component, _itemType, _image, _activeSprite, _notActiveSprite, _cameraMover);
  BINDABLE(Click);

  ::ItemType ItemType() const { return _itemType; }
  void Click();

  Event<::ItemType> OnSucceededClick;
  static inline Event<Ref<CategoryButton>> OnCategoryButtonPress;

 private:
  void OnCreated() override;

  ::ItemType _itemType{};
  Ref<Image> _image;
  Asset<Picture> _activeSprite, _notActiveSprite;
  Ref<CameraMover> _cameraMover;
};

// The item buttons. A click on one dresses the doll.
class ItemData : public Component {
 public:
  AUTHORED(ItemData, Component, skinsController, _itemsHolder);

  void Init(std::vector<Ref<SkinItemButton>> skinItemButtons);
  void Init() { Init(_itemsHolder->FindAllBelow<SkinItemButton>()); }
  void ActivateItems(ItemType itemType);
  // Hides for good the pieces of that kind that `keys` does not name.
  void HideItems(ItemType itemType, const std::vector<std::string>& keys);

 private:
  void Equip(ItemType itemType, const std::string& skin);

  Ref<SkinController> skinsController;
  Ref<Node> _itemsHolder;
  std::vector<Ref<SkinItemButton>> items;
};

class OutfitUI : public Component {
 public:
  AUTHORED(OutfitUI, Component, _itemData, _categoryButtons);
  BINDABLE(ActivateCategory);

  void ActivateCategory(ItemType itemType);
  void HideItems(ItemType itemType, const std::vector<std::string>& keys) { _itemData->HideItems(itemType, keys); }

 private:
  void OnCreated() override;

  Ref<ItemData> _itemData;
  std::vector<Ref<CategoryButton>> _categoryButtons;
};
