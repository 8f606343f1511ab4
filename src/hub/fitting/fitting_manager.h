// The fitting room. The avatar of the transfer record stands on her club's podium and tries on its wardrobe; only the
// confirm button stores what she wears, and takes her back.
#pragma once

#include "characters/skeleton_initializers.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "hub/fitting/outfit_ui.h"
#include "hub/fitting/unsuitable_skins.h"

// The doll's reactions. One that is asked for during another is dropped.
class FittingAniamtions : public Component {
 public:
  AUTHORED(FittingAniamtions, Component, _skeletonAnimation, _idle, _joys, _nope);
  BINDABLE(SetJoyAnimate, SetNopeAnimation);

  void Init();
  void SetJoyAnimate();
  void SetNopeAnimation();

 private:
  void PlayOneOf(const std::vector<std::string>& animations);

  Ref<Skeleton> _skeletonAnimation;
  std::string _idle;
  std::vector<std::string> _joys, _nope;
  bool _inAnimate = false;
};

class BackgroundHandler : public Component {
 public:
  AUTHORED(BackgroundHandler, Component, _backgroundRender, _podiumRender, _water, _dance, _sport, _draw, _podiums);

  void SetBackgroundImage(LocationType locationType);

 private:
  Ref<Sprite> _backgroundRender, _podiumRender;
  Asset<Picture> _water, _dance, _sport, _draw;
  std::array<Asset<Picture>, 4> _podiums;  // in the order of LocationType
};

// Marks what belongs to the fitting room.
class FittingType : public Component {
 public:
  AUTHORED(FittingType, Component);
};

class FittingManager : public Component {
 public:
  AUTHORED(FittingManager, Component, _skeletonAnimationInitializer, _skinController, _parent, _itemData,
           _backgroundHandler, _categoryButtons, fittingClubs, _fittingAniamtions, _unsuitableSkins, _itemType,
           _confirmButton, _delayForShowConfirmButton);

  void ReturnToScene();

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void CreateVariants(const SkinsDataForClub& skinsData);
  void CreateButtons(const std::vector<SkinItem>& offers);

  LocationType _locationType{};
  Ref<SkeletonAnimationInitializer> _skeletonAnimationInitializer;
  Ref<SkinController> _skinController;
  Ref<Node> _parent;
  Ref<ItemData> _itemData;
  Ref<BackgroundHandler> _backgroundHandler;
  std::vector<Ref<CategoryButton>> _categoryButtons;
  Asset<LocationSkinSetter> fittingClubs;
  Ref<FittingAniamtions> _fittingAniamtions;
  Ref<UnsuitableSkins> _unsuitableSkins;
  ItemType _itemType = ItemType::Skin;  // never offered here
  Ref<Button> _confirmButton;
  float _delayForShowConfirmButton = 10;
  std::vector<Ref<SkinItemButton>> skinItemButtons;
  std::string _previousScene;
};
