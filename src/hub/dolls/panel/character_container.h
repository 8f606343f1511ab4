// The cards of the doll panel, each with a still figure of its doll. A card is active while she is not in the club.
#pragma once

#include "characters/skeleton_initializers.h"
#include "characters/skin_parts.h"
#include "hub/dolls/panel/doll_drag_manager.h"

namespace Game::BottomPanel {
class DollTapHandler;
}

namespace Game::Characters_UI::Scripts {

class CharacterKiller;
class MasterBuyComponent;

class CharacterContainer : public Component {
 public:
  AUTHORED(CharacterContainer, Component, _skeletonInitializer, _skinSetter, _dragManager);

  void Initialize(::Character character, const CharacterSkin& characterSkin, Ref<ScrollView> scrollRect,
                  Ref<Node> dragParent);
  void EquipSkin(CharacterSkin characterSkin);
  void SetScaleFactor(Vec3 scale) { _dragManager->SetScaleFactor(scale); }

  ::Character Character() const { return _character; }
  int CharacterSkinID() const { return _characterSkinID; }
  // The id only tells avatars apart.
  bool Shows(::Character character, int skinID) const;

  Event<Ref<CharacterContainer>, Vec2> OnDragEnd;

 protected:
  CharacterContainer() = default;

 private:
  void DragManager_OnEndDraging(Vec2 position);

  Ref<SkeletonGraphicInitializer> _skeletonInitializer;
  Ref<SkinVariantSetter> _skinSetter;
  Ref<BottomPanel::DollDragManager> _dragManager;
  ::Character _character{};
  int _characterSkinID = -1;
};

// A doll that the player made, and may delete.
class AvatarContainer : public CharacterContainer {
 public:
  AUTHORED(AvatarContainer, CharacterContainer, _dollTapHandler);

  using CharacterContainer::Initialize;
  void Initialize(Ref<CharacterKiller> characterKiller);

 private:
  void DollTapHandler_OnKill();

  Ref<BottomPanel::DollTapHandler> _dollTapHandler;
  Ref<CharacterKiller> _characterKiller;
};

// A ready-made doll, who may have to be bought first.
class MasterContainer : public CharacterContainer {
 public:
  AUTHORED(MasterContainer, CharacterContainer, _masterBuyComponent);

  using CharacterContainer::Initialize;
  void Initialize(::Character character);

 private:
  Ref<MasterBuyComponent> _masterBuyComponent;
};

}  // namespace Game::Characters_UI::Scripts
