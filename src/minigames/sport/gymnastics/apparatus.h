// The apparatus: what is authored about each, how one is offered on the side panel, and how the doll exercises with it.
#pragma once

#include "characters/skin_parts.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween/tween.h"
#include "engine/input/finger_events.h"
#include "engine/render/particles/particles.h"
#include "engine/ui/image.h"
#include "toolkit/widgets/panels.h"

namespace Game::SportClub::Gymnastics {

NAMED_ENUM(GymnasticType, Hoop, Rope, Dumbbells, Ball, Club, Weight);

class StepBase : public DataAsset {
 public:
  AUTHORED(StepBase, DataAsset, _type, _defaultSprite, _activeSprite, _animationNames, _propsSkin, Image);

  GymnasticType ElementType() const { return _type; }
  const Asset<Picture>& GetDefaultSprite() const { return _defaultSprite; }  // before its turn is done
  const Asset<Picture>& GetActiveSprite() const { return _activeSprite; }
  const std::vector<std::string>& Animations() const { return _animationNames; }
  const std::string& GetPropsSkin() const { return _propsSkin; }

  Asset<Picture> Image;  // on the side panel

 private:
  GymnasticType _type{};
  Asset<Picture> _defaultSprite, _activeSprite;
  std::vector<std::string> _animationNames;
  std::string _propsSkin;
};

// An apparatus to be dragged onto the doll. Any collider counts as her.
class MovableItem : public Component, public DragListener {
 public:
  AUTHORED(MovableItem, Component, _image);

  void SetItem(Asset<StepBase> item);
  const Asset<StepBase>& Item() const { return _item; }
  void Animate();

  void OnDragBegin(const FingerEvent&) override;
  void OnDrag(const FingerEvent& event) override;
  void OnDragEnd(const FingerEvent& event) override;

  Event<> InDrag, InStartPosition, InEndPosition;

 private:
  Ref<Image> _image;
  Asset<StepBase> _item;
  Tween _scaleTween, _returning;
};

class GymnasticsItemSpawner : public Component {
 public:
  AUTHORED(GymnasticsItemSpawner, Component, _panel, _template, _parent, _particleSystem);

  void Initialize(const std::vector<Asset<StepBase>>& gymnasticItems);
  void SetItemToDoll(GymnasticType type);  // offers it

  Event<Asset<StepBase>> ItemInDollPosition;
  Event<> FinishTraining;  // with the one before

 private:
  void SetItemToDollAnimation();

  Ref<PanelMover> _panel;
  Ref<MovableItem> _template;
  Ref<Node> _parent;
  Ref<Particles> _particleSystem;
  std::vector<Ref<MovableItem>> _items;
  Ref<MovableItem> _currentItem;
};

class SkeletonAnimationHandler : public Component {
 public:
  AUTHORED(SkeletonAnimationHandler, Component, _skeletonAnimation, _skinVariantSetter, _idleAnimation);

  void Initialize(Character character, CharacterSkin characterSkin);
  void SetIdleAnimation();
  void SetAnimation(Asset<StepBase> step);  // its animations in turn, over and over

 private:
  Routine Exercise(Asset<StepBase> step);

  Ref<Skeleton> _skeletonAnimation;
  Ref<SkinVariantSetter> _skinVariantSetter;
  std::string _idleAnimation;
  Character _character{};
  CharacterSkin _characterSkin;
  RoutineHandle _exercising;
};

}  // namespace Game::SportClub::Gymnastics
