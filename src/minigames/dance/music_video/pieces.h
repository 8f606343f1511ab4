// What stands on the music-video stage: the items that a tap switches on and off, the places for them and for the
// dolls, the dolls that dance, walk and play the instruments, and the catalogue and sounds of it all.
#pragma once

#include "engine/animation/skeleton/skeleton.h"
#include "engine/prelude.h"
#include "engine/render/sprite.h"
#include "media/audio/playing_sound.h"
#include "media/audio/sound_name.h"
#include "minigames/dance/shared/touch_element_action.h"
#include "model/character.h"
#include "model/character_skin.h"

namespace engine {
class Ambient;
class Particles;
}  // namespace engine
class SkinVariantSetter;
class SkeletonAnimationInitializer;

namespace DanceClub::MusicVideo {

class UIDoll;
class UIElement;
class ElementAnimation;

NAMED_ENUM(Category, None, Light, Elements, Other, Dolls);
NAMED_ENUM(DragDirection, None, Left, Right, Stay);

// Pauses and resumes a stage object's animations and effects.
class TimeScale : public Component {
 public:
  AUTHORED(TimeScale, Component, _skeletonAnimation, _animation, _particleSystem);

  void Stop();
  void Play();

 private:
  std::vector<Ref<Skeleton>> _skeletonAnimation;
  std::vector<Ref<Ambient>> _animation;
  std::vector<Ref<Particles>> _particleSystem;
  std::vector<bool> _animationState, _particlesState;  // what was running when it stopped
};

// Runs its action once, so many real seconds after Init.
class ActionByTime : public Component {
 public:
  AUTHORED(ActionByTime, Component, _initInStart, _timeToStart, _action);
  BINDABLE(Init, Clear);

  void Init();
  void Clear() { _pending.Kill(); }

 private:
  void OnFirstFrame() override {
    if (_initInStart) Init();
  }

  bool _initInStart = false;
  float _timeToStart = 1;
  Event<> _action;
  Tween _pending;
};

struct ElementSound {
  RECORD(ElementId, StartActionSound, EndActionSound);

  int ElementId = 0;
  SoundName StartActionSound, EndActionSound;  // empty for none
};

// The sounds of each item, by its id.
class MusicVideoSounds : public DataAsset {
 public:
  AUTHORED(MusicVideoSounds, DataAsset, _elementSounds);

  // None when the item has no sound to start.
  PlayingSound PlaySound(int index, bool isActive) const;

 private:
  std::vector<ElementSound> _elementSounds;
};

// A stage item: a light, an effect, a decoration or an instrument stand. A tap switches it, once recording lets it.
class ElementAction : public Component, public PressListener {
 public:
  AUTHORED(ElementAction, Component, _id, _isOn, _isAnimateElements, _actionOn, _actionOf, _blockAction, _timeScale);

  // Every change, by a tap or by a doll taking or leaving its place.
  static inline Event<Ref<ElementAction>> Touch;

  void OnFingerDown(const FingerEvent&) override;
  void SetState(bool state);
  void SaveClick() { Touch(Ref<ElementAction>(this)); }
  void BlockedAction(bool block);
  void BlockClick(bool value) { _isBlocked = value; }
  void SetDefaultSate() { _blockAction(); }
  void Play();
  void Stop();

  int Id() const { return _id; }
  bool IsOn() const { return _isOn; }
  bool IsAnimateElement() const { return _isAnimateElements; }
  Ref<MusicVideo::TimeScale> TimeScale() const { return _timeScale; }

 private:
  friend class ElementAnimation;
  void OnCreated() override { BlockedAction(true); }

  int _id = 0;
  bool _isOn = false;
  bool _isBlocked = false;
  bool _isAnimateElements = false;
  Event<> _actionOn, _actionOf, _blockAction;
  Ref<MusicVideo::TimeScale> _timeScale;
};

// The place where a doll plays an instrument, beside its item.
class ElementAnimation : public Component {
 public:
  AUTHORED(ElementAnimation, Component, _elementAction, props, _animation, _position);

  void OnElement();
  void OffElement();

  const std::string& AnimationName() const { return _animation; }
  const std::string& Props() const { return props; }
  bool IsActive() const { return _isActive; }
  Vec2 Position() const { return Vec2(_position->Position()); }

 private:
  Ref<ElementAction> _elementAction;
  std::string props;
  std::string _animation;
  Ref<Node> _position;
  bool _isActive = false;
};

// Drags a stage doll about with one finger, within a rectangle of the stage, and says what the finger does to her:
// that it touched her, which way she is dragged, and on the lift what place she was let go over.
class ElementMoving : public Game::MusicVideo::Actions::TouchElementAction {
 public:
  AUTHORED(ElementMoving, TouchElementAction, _canMove, _minX, _maxX, _minY, _maxY);

  static constexpr std::string_view kPlaceTag = "MusicVideo/Element";
  static constexpr float kPlaceHeight = 1.2f;  // a place is looked for so far above her feet

  // Both let her move exactly when `value` is true.
  void IsCanMove(bool value) { _canMove = value; }
  void BlockedMoving(bool value) { _canMove = value; }
  bool CanMove() const { return _canMove; }
  MusicVideo::DragDirection DragDirection() const { return _dragDirection; }

  void OnTouchStart() override;
  void OnTouchDown() override;
  void OnTouchUp() override;
  void OnTouchOther() override { OutTouch(); }
  Vec3 Position() override;

  Event<> OnTouchElement, OutTouch;
  Event<MusicVideo::DragDirection> OnDrag;
  Event<Ref<ElementAnimation>> OnTouchEnd;  // with a free place under her, or none

 private:
  void ReportPlacesBelow();

  bool _canMove = true;
  float _minX = -7.5f, _maxX = 7.5f, _minY = -4.6f, _maxY = -1.6f;  // where her feet may go
  MusicVideo::DragDirection _dragDirection = MusicVideo::DragDirection::None;
  Vec2 _lastPos;        // of the finger at the last hold, in pixels
  bool _moved = false;  // a hold has dragged her since the finger landed
};

// Plays a stage doll's animations, and dresses her with what she holds.
class DollAnimator : public Component {
 public:
  AUTHORED(DollAnimator, Component, _skeletonAnimation, _skinVariantSetter, _idle, _moveStartAnimation,
           _moveLeftAnimation, _moveLeftEndAnimation, _moveRightAnimation, _moveRightEndAnimation);

  void SetAnimation(const std::string& name, const std::string& props, bool loop);
  void SetIdleAnimation();
  void ResetToDefaultSkin();
  void SetPropsSkin(const std::string& name);
  void SetPropsAndAnimation(const std::string& props, const std::string& animation, Ref<ElementAnimation> place);
  void DragOn(DragDirection direction);
  void DragOff(Ref<ElementAnimation> place);
  void ClearTrack() { _skeletonAnimation->ClearTrack(0); }
  void Init(Character character, CharacterSkin outfit);
  void Destroy() { DestroyComponent(); }

  const std::string& Idle() const { return _curentIdle; }
  Ref<Skeleton> SkeletonAnimation() const { return _skeletonAnimation; }
  bool InDrag() const { return _inDrag; }

  Event<> StartPropsAnimation, EndPropsAnimation;
  Event<std::string, std::string> Animation;  // the name and the props

  std::string CurrentAnimate{kNull}, CurrentProps{kNull};

 private:
  static constexpr std::string_view kNull = "null";

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAnimationComplete(const TrackHandle& entry);

  Ref<Skeleton> _skeletonAnimation;
  Ref<SkinVariantSetter> _skinVariantSetter;
  std::vector<std::string> _idle{"idle_1", "idle_2", "idle_3", "idle_5"};
  std::string _moveStartAnimation = "moveZUM_idle", _moveLeftAnimation = "moveZUM_Lf",
              _moveLeftEndAnimation = "moveZUM_Lf_end", _moveRightAnimation = "moveZUM_Rt",
              _moveRightEndAnimation = "moveZUM_Rt_end";
  Ref<ElementAnimation> _propsElement;
  bool _inDrag = false;
  DragDirection _dragDirection = DragDirection::None;
  std::string _dragAnimate;
  bool _loop = false;
  Character _character = Character::NONE;
  std::optional<CharacterSkin> _characterSkin;
  std::string _curentIdle;
};

// A doll on the stage.
class DollAction : public Component {
 public:
  AUTHORED(DollAction, Component, _skeletonAnimationInitializer, _character, _animator, _elementMoving, _variantSetter,
           _timeScale, _order);

  static inline Event<Ref<DollAction>> ShowPanel;
  static inline Event<> HidePanel;
  static inline Event<Ref<DollAction>, bool> AnimationSelect;

  void Init();
  // As a clip recorded it. A clip kept by another version may name a dance that she does not know: she idles
  // instead, and it is told once.
  void SetAnimation(const std::string& animation, const std::string& props);
  void SetButtonAnimation(const std::string& name);
  void BlockedAction(bool block);
  void BlockMoving(bool value);
  void CantMove();
  void CanMove();
  void ClearTrack();
  void SetOrder(int order);
  void Play();
  void Stop();
  void Destroy() { GetNode()->Destroy(); }

  Ref<DollAnimator> Animator() const { return _animator; }
  Ref<MusicVideo::TimeScale> TimeScale() const { return _timeScale; }
  Ref<MusicVideo::ElementMoving> ElementMoving() const { return _elementMoving; }
  ::Character Character() const { return _character; }
  void SetCharacter(::Character character) { _character = character; }
  const std::string& CurrentAnimation() const { return _animator->CurrentAnimate; }
  const std::string& CurrentProps() const { return _animator->CurrentProps; }
  const std::string& IdleAnimation() const { return _animator->Idle(); }
  bool IsBlocked() const { return _isBlocked; }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnAnimate(std::string animation, std::string props);
  void OnAnimationCanvas();
  void OffAnimationCanvas();
  void Drag(DragDirection direction) { _animator->DragOn(direction); }
  void DragOff(Ref<ElementAnimation> place) { _animator->DragOff(place); }

  Ref<SkeletonAnimationInitializer> _skeletonAnimationInitializer;
  ::Character _character = ::Character::Zuri;
  Ref<DollAnimator> _animator;
  bool _isBlocked = false;
  Ref<MusicVideo::ElementMoving> _elementMoving;
  Ref<SkinVariantSetter> _variantSetter;
  Ref<MusicVideo::TimeScale> _timeScale;
  std::string _currentProps{"null"};
  int _order = 0;
  bool _isInit = false;
  std::set<std::string, std::less<>> _unknownAnimations;
};

struct Element {
  RECORD(_id, _sprite, _template, _flipX, _category);

  int ID() const { return _id; }
  const Asset<Picture>& Sprite() const { return _sprite; }
  bool FlipX() const { return _flipX; }
  MusicVideo::Category Category() const { return _category; }
  Ref<ElementAction> Template() const { return _template; }

  int _id = 0;
  Asset<Picture> _sprite;
  Ref<ElementAction> _template;
  bool _flipX = false;
  MusicVideo::Category _category = MusicVideo::Category::Other;
};

struct Doll {
  RECORD(_character, _sprite, _template, _category);

  ::Character Character() const { return _character; }
  const Asset<Picture>& Sprite() const { return _sprite; }
  MusicVideo::Category Category() const { return _category; }
  Ref<DollAction> Template() const { return _template; }

  ::Character _character = ::Character::Zuri;
  Asset<Picture> _sprite;
  Ref<DollAction> _template;
  MusicVideo::Category _category = MusicVideo::Category::Dolls;
};

// Everything the maker can put on its stage, in the order of its list.
class ElementsData : public DataAsset {
 public:
  AUTHORED(ElementsData, DataAsset, _dataElements, _dolls);

  const std::vector<Element>& Elements() const { return _dataElements; }
  const std::vector<Doll>& Dolls() const { return _dolls; }
  // None when this version has no such item or doll: a clip of another version may name one.
  const Element* GetElement(int id) const;
  const Doll* GetDoll(Character character) const;

 private:
  std::vector<Element> _dataElements;
  std::vector<Doll> _dolls;
};

// A place on the stage for an item: it lights up while an item that it takes is dragged, and takes it when the
// item comes near.
class Slot : public Component {
 public:
  AUTHORED(Slot, Component, _id, _spriteRenderer, _offset, _hideInTutorial);

  void Check(Ref<UIElement> entry, bool inTutorial);
  void Reserve();
  void ResetState() { _reserved = false; }
  bool Reserved() const { return _reserved; }
  bool CheckNeedId(int id) const { return std::ranges::find(_id, id) != _id.end(); }

 private:
  void OnCreated() override;
  void OnFrame() override;
  void StopBlinking();

  std::vector<int> _id;
  Ref<Sprite> _spriteRenderer;
  bool _reserved = false;
  float _offset = 1.2f;
  bool _hideInTutorial = false;
  Ref<UIElement> _element;
  Tween animationTween;
};

// A place on the stage for a doll. A doll dragged near it lands there at once, and one standing there makes way.
class DollSlot : public Component {
 public:
  AUTHORED(DollSlot, Component, _spriteRenderer, _positionPosition, _reserved, _order, _hideInTutorial);

  void Check(Ref<UIDoll> doll, bool inTutorial);
  void ResetState() {
    _reserved = false;
    _character = -1;
  }
  void HideInTutorial(bool value) { _hideInTutorial = value; }
  bool Reserved() const { return _reserved; }
  int HeldCharacter() const { return _character; }

  Event<Character> RemoveDoll;

 private:
  void OnCreated() override;
  void OnFrame() override;
  void Reserve();

  Ref<Sprite> _spriteRenderer;
  Ref<Node> _positionPosition;
  bool _reserved = false;
  int _order = 0;
  bool _hideInTutorial = false;
  static constexpr float _offset = 1;
  Ref<UIDoll> _doll;
  int _character = -1;
};

}  // namespace DanceClub::MusicVideo
