/*
 * Dresses the new avatar and runs the item buttons of the creation screen. Init loads a skin under
 * a free ID, puts on the club's default pieces and, the first time, builds the buttons. A category
 * click then reaches ActivateItems, which shows that kind alone, and a succeeded click on an item
 * equips it at once. GetFreeItemFromList searches the same buttons, so it finds nothing before
 * Init.
 */
#include "hub/dolls/creation/create_person_controller.h"

#include "engine/ui/button.h"
#include "toolkit/save/save_system.h"

namespace Controllers {

REGISTER(CategoryButton);

void CategoryButton::OnCreated() { Get<Button>()->clicked.Add(this, &CategoryButton::SetCategoryItems); }

}  // namespace Controllers

namespace Location {

REGISTER(CreatePersonController);

constexpr float kScrollToTopSeconds = 0.2f;

void CreatePersonController::OnCreated() {
  for (const auto& button : _categoryButton) button->OnCategoryClick.Add(this, &CreatePersonController::ActivateItems);
}

void CreatePersonController::Init(const SkinsDataForClub& skinsDataForClub) {
  _skinsController->SetCharacterType(Character::Avatar);
  _skinsController->LoadSkin(
      Game::Scripts::SaveModule::SaveSystem::LocationCharactersSkinsSaveSystem().Load().GetFreeID());
  _skinsController->Reload();
  // The defaults go on after the skin is loaded and reloaded, and one ApplySkin follows the whole
  // set.
  for (const DefaultDollSkin& piece : skinsDataForClub.DefaultDollSkin.Skins)
    _skinsController->Equip(piece.Skin, piece.ItemType);
  _skinsController->ApplySkin();
  // Init runs at every opening of the screen. Without the flag a second opening would add every
  // button again; with it, the first set is kept.
  if (!std::exchange(_isActive, true)) CreateButtons(skinsDataForClub);
}

void CreatePersonController::CreateButtons(const SkinsDataForClub& skinsDataForClub) {
  for (const auto& category : _categoryButton) {
    const SkinItem* offer = FindSkinItem(skinsDataForClub.Variants(), category->CategoryToShow());
    // A club may offer nothing in a category, which then gets no item buttons.
    if (!offer) continue;
    for (const Ref<Node>& variant : offer->Variants()) {
      skinItems.push_back(MakeCopy(variant->Get<SkinItemButton>(), _parent));
      skinItems.back()->OnSucceededClick.Add(this, &CreatePersonController::SkinItemButton_OnSucceededClick);
    }
  }
}

void CreatePersonController::ActivateItems(ItemType itemType) {
  for (const auto& button : _categoryButton)
    button->SetSpriteImage(button->CategoryToShow() == itemType ? _selectIcon : _defaultIcon);
  // The buttons of all kinds share one parent, so the other kinds must be switched off here.
  for (const auto& item : skinItems) item->SetActiveIfNotHidden(item->ItemType() == itemType);
  // Slides from the present height to 1, the top, so a new category doesn't open halfway down.
  Tween::Value(_scroll, _scroll->Fraction().y, 1.f, kScrollToTopSeconds,
               [scroll = _scroll](float y) { scroll->SetFraction({0, y}); });
}

Ref<Node> CreatePersonController::GetFreeItemFromList(ItemType itemType) const {
  // Skin has no slot of its own name; the other kinds fill the slot named as they are.
  const std::optional<Slot> slot = ParseEnum<Slot>(NameOf(itemType));
  const std::string worn = slot ? GetSkin().GetSkinNameInSlot(*slot) : std::string();
  const auto kind = [itemType](const auto& each) { return each->ItemType() == itemType; };
  // Looks for a piece that costs nothing and would change the doll: if she wears the first of two
  // free dresses, the second is returned.
  const auto item = std::ranges::find_if(skinItems, [&](const Ref<SkinItemButton>& each) {
    return kind(each) && each->Price() == 0 && each->Skin() != worn;
  });
  if (item != skinItems.end()) return (*item)->GetNode();
  // Failing that, the first button of the kind will do, even if it has a price or is worn. The
  // result is null only when the kind has no buttons, so callers must check for it.
  const auto any = std::ranges::find_if(skinItems, kind);
  return any == skinItems.end() ? nullptr : (*any)->GetNode();
}

void CreatePersonController::SkinItemButton_OnSucceededClick(ItemType itemType, const std::string& skin) {
  _skinsController->Equip(skin, itemType);
  _skinsController->ApplySkin();
}

}  // namespace Location
