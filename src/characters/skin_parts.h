// The small components round a doll's skeleton, one for each concern. SkinController drives them all; the mini-games
// use some of them directly.
#pragma once

#include "characters/skins/skin_setter.h"
#include "engine/animation/skeleton/skeleton.h"
#include "model/character.h"
#include "model/character_skin.h"

// Dresses a skeleton, in the world or in a canvas.
class SkinVariantSetter : public Component {
 public:
  AUTHORED(SkinVariantSetter, Component, _skeletonAnimation);

  // Extra skins, such as props, are worn over the outfit.
  void SetSkinVariant(::Character character, const ::CharacterSkin& characterSkin,
                      const std::vector<std::string>& skins = {});
  void SetSkinVariant(::Character character, const ::CharacterSkin& characterSkin, std::string_view skin);

  ::Character Character() const { return _character; }
  void SetCharacter(::Character character);
  // The outfit last dressed.
  const ::CharacterSkin& CharacterSkin() const { return _characterSkin; }
  void SetCharacterSkin(::CharacterSkin characterSkin) { _characterSkin = std::move(characterSkin); }
  const Skin& CurrentSkin() const { return _skeletonAnimation->Worn(); }

 protected:
  void OnDestroyed() override;

 private:
  Ref<Puppet> _skeletonAnimation;
  std::unique_ptr<ISkinSetter> _skinSetter;
  ::Character _character{};
  ::CharacterSkin _characterSkin;
};

class Standing : public Component {
 public:
  AUTHORED(Standing, Component);

  void ChangeStandingTo(StandingPose standingPose, CharacterSkin& characterSkin) const {
    CharacterSkinExtensions::ChangeStandingTo(characterSkin, standingPose);
  }
};

// Shows the pictures with "flip" in their names, drawn for a doll that faces right. It does not turn her.
class Fliper : public Component {
 public:
  AUTHORED(Fliper, Component);

  void Flip(const CharacterSkin& characterSkin);
  void ResetFlip(const CharacterSkin& characterSkin);

 private:
  Skin::Attachments AttachmentsOf(const CharacterSkin& characterSkin) const;
  void Show(const Attachment& attachment);

  std::vector<int> _attachmentsMemoried;  // the slots whose usual attachment has been replaced
};

// The wardrobe is packed into shared atlas pages when it is cooked, so a repack only has to let go of other looks.
class SkinRepack : public Component {
 public:
  AUTHORED(SkinRepack, Component, _skeletonAnimation);

  void Repack();

 private:
  Ref<Puppet> _skeletonAnimation;
};

// A player-made doll's outfit in the save of the current club.
class SkinSaverLoader : public Component {
 public:
  AUTHORED(SkinSaverLoader, Component);

  CharacterSkin LoadSkin(int skinIndex) const;  // an empty one when there is none
  void SaveSkin(const CharacterSkin& characterSkin) const;
};

class SortingLayersController : public Component {
 public:
  AUTHORED(SortingLayersController, Component, _skeletonRenderer);

  void SetLayer(SortingLayer layer) { _skeletonRenderer->sorting_layer = layer; }
  void SetOrder(int order) { _skeletonRenderer->order = order; }

 private:
  Ref<Drawable> _skeletonRenderer;
};

class MaskInteractionSetter : public Component {
 public:
  AUTHORED(MaskInteractionSetter, Component, _skeletonAnimation);

  void SetMaskInteraction(Masking mask) { _skeletonAnimation->masking = mask; }

 private:
  Ref<Skeleton> _skeletonAnimation;
};
