// A doll's outfit and the one way in to all that shows it. Changes are made to the outfit, and show once it is applied.
// The template "characters/dressed_doll" has it all wired.
#pragma once

#include "characters/item_equipers.h"
#include "characters/skin_parts.h"

class SkinController : public Component {
 public:
  AUTHORED(SkinController, Component, _skinIndex, _skinSaverLoader, _skinVariantSetter, _standing, _itemTypesEquiper,
           _fliper, _skinRepack, _maskInteractionSetter, _sortingLayersController);

  int SkinIndex() const { return _skinIndex; }
  // Never empty. The transfer record shares it, so that the fitting room dresses this very outfit.
  const std::shared_ptr<CharacterSkin>& Skin() const { return _skinVariant; }
  void SetSkin(std::shared_ptr<CharacterSkin> skin);
  void SetSkin(CharacterSkin skin) { SetSkin(std::make_shared<CharacterSkin>(std::move(skin))); }
  Character CharacterType() const { return _characterType; }
  void SetCharacterType(Character character) { _characterType = character; }

  void LoadSkin(int id) { SetSkin(_skinSaverLoader->LoadSkin(id)); }
  void SaveSkin() { _skinSaverLoader->SaveSkin(*_skinVariant); }

  void Equip(std::string_view itemSkin, ItemType itemType) { EquipItem(*_skinVariant, itemSkin, itemType); }
  void EquipItemTypes() { _itemTypesEquiper->Equip(*_skinVariant); }
  void Flip() { _fliper->Flip(*_skinVariant); }
  void ResetFlip() { _fliper->ResetFlip(*_skinVariant); }
  void SetStanding(StandingPose standingPose);  // applies too
  // Extra skins, such as props, are worn over the outfit until it is next applied.
  void ApplySkin(const std::vector<std::string>& skins = {});
  void ApplySkin(std::string_view skin) { ApplySkin(std::vector{std::string(skin)}); }
  // Facing front, unmirrored, with her forced pieces.
  void Reload();
  void Repack() { _skinRepack->Repack(); }
  const engine::Skin& GetSkin() const { return _skinVariantSetter->CurrentSkin(); }

  void SetMaskInteraction(Masking mask) { _maskInteractionSetter->SetMaskInteraction(mask); }
  void SetSortingLayer(SortingLayer layer) { _sortingLayersController->SetLayer(layer); }
  void SetSortingOrder(int order) { _sortingLayersController->SetOrder(order); }

 protected:
  void OnCreated() override;

 private:
  int _skinIndex = 0;
  Ref<SkinSaverLoader> _skinSaverLoader;
  Ref<SkinVariantSetter> _skinVariantSetter;
  Ref<Standing> _standing;
  Ref<ItemTypesEquiper> _itemTypesEquiper;
  Ref<Fliper> _fliper;
  Ref<SkinRepack> _skinRepack;
  Ref<MaskInteractionSetter> _maskInteractionSetter;
  Ref<SortingLayersController> _sortingLayersController;

  std::shared_ptr<CharacterSkin> _skinVariant = std::make_shared<CharacterSkin>(0, "", std::vector<SkinSlot>());
  Character _characterType{};
};

NAMED_ENUM(InitializationType, OnStart, Custom);
// Single steps, not bits to combine.
NAMED_ENUM(InitializationParts, EquipItemTypes = 1, Flip = 2, FrontStanding = 4, Repack = 8, ApplySkin = 16);

// Runs an authored list of steps when a doll is first shown.
class SkinControllerInitializer : public Component {
 public:
  AUTHORED(SkinControllerInitializer, Component, _skinController, _initializationType, _initializationParts);

  void Initialization();

 protected:
  void OnFirstFrame() override;

 private:
  void Run(InitializationParts step);

  Ref<SkinController> _skinController;
  InitializationType _initializationType = InitializationType::OnStart;
  std::vector<InitializationParts> _initializationParts{InitializationParts::EquipItemTypes,
                                                        InitializationParts::ApplySkin, InitializationParts::Flip};
};
