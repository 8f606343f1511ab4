/*
 * Links a category's button to the list of pieces, the camera and the button pictures, and a click
 * on a piece to the doll's skin. OutfitUI has ItemData show the pressed category's pieces, while
 * the button itself sends the camera. ItemData knows no pieces until Init has run, so a category
 * chosen earlier shows none.
 */
#include "hub/fitting/outfit_ui.h"

REGISTER(CameraMover);
REGISTER(CategoryButton);
REGISTER(ItemData);
REGISTER(OutfitUI);

constexpr float kMoveSeconds = 1.2f, kResetSeconds = 0.2f;

void CameraMover::OnCreated() {
  // ResetToStart goes back to this view, so it has to be taken before the first move.
  defaultposition = cam->GetNode()->Position();
  defaultSize = cam->half_height;
}

void CameraMover::GoToPosition(ItemType type) {
  for (const CameraTypeSettings& view : dataSettings) {
    if (view.type == type) ResetCameraPosition(view.position->Position(), view.size, kMoveSeconds);
  }
}

void CameraMover::ResetCameraPosition(Vec2 position, float ortoSize, float time) {
  // A category pressed within the 1.2 seconds of the last move would otherwise leave two tweens
  // pulling at one camera.
  moving.Kill();
  moving = Sequence(this)
               .Append(Tween::Move(cam->GetNode(), position, time))
               .Join(Tween::Field(cam, &Camera::half_height, ortoSize, time));
}

void CameraMover::ResetToStart() { ResetCameraPosition(defaultposition, defaultSize, kResetSeconds); }

void CategoryButton::OnCreated() {
  // The event is shared by all category buttons, so the one pressed before hears it too and goes
  // back to its inactive picture.
  OnCategoryButtonPress.Add(this, [this](Ref<CategoryButton> pressed) {
    _image->picture = pressed == this ? _activeSprite : _notActiveSprite;
  });
}

void CategoryButton::Click() {
  OnSucceededClick(_itemType);
  _cameraMover->GoToPosition(_itemType);
  OnCategoryButtonPress(this);
}

void ItemData::Init(std::vector<Ref<SkinItemButton>> skinItemButtons) {
  items = std::move(skinItemButtons);
  for (const auto& item : items) item->OnSucceededClick.AddOnce(this, &ItemData::Equip);
}

void ItemData::ActivateItems(ItemType itemType) {
  for (const auto& item : items) item->SetActiveIfNotHidden(item->ItemType() == itemType);
}

void ItemData::HideItems(ItemType itemType, const std::vector<std::string>& keys) {
  if (keys.size() == items.size()) return;
  for (const auto& item : items) {
    if (item->ItemType() == itemType && std::ranges::count(keys, item->Skin()) == 0) item->SetHiddenState();
  }
}

void ItemData::Equip(ItemType itemType, const std::string& skin) {
  skinsController->Equip(skin, itemType);
  skinsController->ApplySkin();
}

void OutfitUI::OnCreated() {
  for (const auto& button : _categoryButtons) button->OnSucceededClick.Add(_itemData, &ItemData::ActivateItems);
}

// Goes through Click, so that list, camera and pictures change just as for a tap; a kind without a
// button changes nothing.
void OutfitUI::ActivateCategory(ItemType itemType) {
  const auto button = std::ranges::find(_categoryButtons, itemType, [](const auto& each) { return each->ItemType(); });
  if (button != _categoryButtons.end()) (*button)->Click();
}
