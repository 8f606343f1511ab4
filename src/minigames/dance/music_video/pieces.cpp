/*
 * Runs the things that stand on the music-video stage and turns touches on them into events.
 * ElementMoving reads the finger and raises events that DollAction hands on to DollAnimator, which
 * picks the animation, dresses the doll and takes or frees an instrument's place; the place in
 * turn switches its ElementAction. Taps on items, places taken or left and new animations go out
 * through the static events Touch and AnimationSelect, so a listener needs no link to a single
 * doll or item. Slots watch the entry being dragged and take it once it is near enough.
 */
#include "minigames/dance/music_video/pieces.h"

#include "characters/character_config.h"
#include "characters/skeleton_initializers.h"
#include "characters/skin_parts.h"
#include "engine/animation/ambient.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particles/particles.h"
#include "media/audio/audio_controller.h"
#include "minigames/dance/music_video/panel.h"

namespace DanceClub::MusicVideo {

REGISTER(TimeScale);
REGISTER(ActionByTime);
REGISTER(MusicVideoSounds);
REGISTER(ElementAction);
REGISTER(ElementAnimation);
REGISTER(ElementMoving);
REGISTER(DollAnimator);
REGISTER(DollAction);
REGISTER(ElementsData);
REGISTER(Slot);
REGISTER(DollSlot);

namespace {

constexpr float kSideways = 9, kStill = 3;  // pixels since the last hold

bool IsNull(std::string_view props) { return props.empty() || props == "null"; }

}  // namespace

// States are kept without gaps: a missing member adds no entry. For the animations A, none, B the
// list gets two entries, A's and B's, and Play counts in the same way to find them again.
void TimeScale::Stop() {
  for (const Ref<Skeleton>& skeleton : _skeletonAnimation) {
    if (skeleton) skeleton->speed = 0;
  }
  for (const Ref<Ambient>& animation : _animation) {
    if (!animation) continue;
    _animationState.push_back(animation->IsEnabled());
    animation->SetEnabled(false);
  }
  for (const Ref<Particles>& particles : _particleSystem) {
    if (!particles) continue;
    _particlesState.push_back(particles->IsPlaying());
    particles->Pause();
  }
}

// Skeletons go back to speed 1, whatever their speed was before Stop. Animations and particles
// start again only if Stop noted them as running, so a call with no Stop before it leaves them as
// they are.
void TimeScale::Play() {
  for (const Ref<Skeleton>& skeleton : _skeletonAnimation) {
    if (skeleton) skeleton->speed = 1;
  }
  size_t index = 0;
  for (const Ref<Ambient>& animation : _animation) {
    if (!animation) continue;
    if (index < _animationState.size() && _animationState[index]) animation->SetEnabled(true);
    ++index;
  }
  index = 0;
  for (const Ref<Particles>& particles : _particleSystem) {
    if (!particles) continue;
    if (index < _particlesState.size() && _particlesState[index]) particles->Play();
    ++index;
  }
  _animationState.clear();
  _particlesState.clear();
}

void ActionByTime::Init() {
  _pending = Tween::After(this, _timeToStart, [this] { _action(); }).RealTime();
}

// An item with a start sound has it played on switching on; one with only an end sound has that
// stopped instead. Switching off stops the start sound before the end sound begins. An index
// outside the list gives an empty sound.
PlayingSound MusicVideoSounds::PlaySound(int index, bool isActive) const {
  if (index < 0 || index >= std::ssize(_elementSounds)) return {};
  const ElementSound& sound = _elementSounds[index];
  if (isActive) {
    if (!sound.StartActionSound.empty()) return AudioController::PlaySound(sound.StartActionSound);
    if (!sound.EndActionSound.empty()) AudioController::StopSound(sound.EndActionSound, StreamGroup::FX);
    return {};
  }
  if (!sound.StartActionSound.empty()) AudioController::StopSound(sound.StartActionSound, StreamGroup::FX);
  if (!sound.EndActionSound.empty()) return AudioController::PlaySound(sound.EndActionSound);
  return {};
}

// Items marked _isAnimateElements ignore taps, as ElementAnimation switches them. The state
// changes before Touch is raised, so a listener reads the new IsOn.
void ElementAction::OnFingerDown(const FingerEvent&) {
  if (_isAnimateElements || _isBlocked) return;
  SetState(!_isOn);
  SaveClick();
}

// Raises no Touch and does not look at _isBlocked, so a replay can switch an item that is closed
// to the finger.
void ElementAction::SetState(bool state) {
  _isOn = state;
  state ? _actionOn() : _actionOf();
}

void ElementAction::BlockedAction(bool block) {
  _isBlocked = block;
  if (block) _blockAction();
}

void ElementAction::Play() {
  if (_timeScale) _timeScale->Play();
}

void ElementAction::Stop() {
  if (_timeScale) _timeScale->Stop();
}

void ElementAnimation::OnElement() {
  _isActive = true;
  _elementAction->_isOn = true;
  _elementAction->_actionOn();
  _elementAction->SaveClick();
}

void ElementAnimation::OffElement() {
  _isActive = false;
  _elementAction->_isOn = false;
  _elementAction->_actionOf();
  _elementAction->SaveClick();
}

// The touch is told before _canMove is read, and the order matters. A doll at an instrument may
// not move, but unless she is blocked DollAction answers by sending her to idle, which frees her
// place and sets _canMove through EndPropsAnimation. The same touch can then go on to drag her
// away.
void ElementMoving::OnTouchStart() {
  OnTouchElement();
  if (!_canMove) return;
  _lastPos = Vec2(Pointer());
  _moved = false;
  TouchElementAction::OnTouchStart();
}

// One report a hold, by how far the finger went sideways since the last. A finger that has not left the point where
// it landed is a tap, not a drag: a tap on a dancer who plays an instrument ends her playing, and a drag of no length
// would give her the instrument back at once.
void ElementMoving::OnTouchDown() {
  if (!_canMove || !Swiped()) return;
  const Vec2 pointer = Vec2(Pointer());
  const float moved = _lastPos.x - pointer.x;
  // A finger going from x = 100 to 112 gives -12, so Right; from 100 to 88 gives 12, so Left. From
  // 3 up to 9 pixels no case holds and the last direction stays, so a slower stretch of a drag
  // does not change her animation.
  if (moved <= -kSideways) {
    _dragDirection = DragDirection::Right;
  } else if (moved >= kSideways) {
    _dragDirection = DragDirection::Left;
  } else if (std::abs(moved) < kStill) {
    _dragDirection = DragDirection::Stay;
  }
  if (const Vec2 step = pointer - _lastPos; glm::dot(step, step) >= 1e-10f) _lastPos = pointer;
  _moved = true;
  OnDrag(_dragDirection);
  GetNode()->SetPosition(Position());
}

Vec3 ElementMoving::Position() {
  const Vec3 free = TouchElementAction::Position();
  return {std::clamp(free.x, _minX, _maxX), std::clamp(free.y, _minY, _maxY), 0};
}

void ElementMoving::OnTouchUp() {
  if (_canMove) {
    TouchElementAction::OnTouchUp();
    ReportPlacesBelow();
  } else if (_moved) {
    // Stopped from moving while still dragged, as when the clock ends a recording: the drag ends all the same.
    OnTouchEnd({});
  }
  _moved = false;
}

// Each place under her, and the last of what else is there, says whether she may take it.
void ElementMoving::ReportPlacesBelow() {
  const std::vector<Ref<Collider>> hits = Physics::AtPoint(Vec2(GetNode()->Position()) + Vec2(0, kPlaceHeight));
  if (hits.empty()) OnTouchEnd({});
  for (size_t index = 0; index < hits.size(); ++index) {
    const Ref<Node> node = hits[index]->GetNode();
    if (node->HasTag(kPlaceTag)) {
      const Ref<ElementAnimation> place = node->Get<ElementAnimation>();
      OnTouchEnd(place && !place->IsActive() ? place : Ref<ElementAnimation>());
    } else if (index + 1 == hits.size()) {
      OnTouchEnd({});
    }
  }
}

void DollAnimator::OnCreated() {
  if (!_skeletonAnimation) _skeletonAnimation = Get<Skeleton>();
  if (!_idle.empty()) _curentIdle = Random::Pick(_idle);
}

void DollAnimator::OnEnabled() { _skeletonAnimation->completed.Add(this, &DollAnimator::OnAnimationComplete); }

void DollAnimator::OnDisabled() {
  if (_skeletonAnimation) _skeletonAnimation->completed.Remove(this);
}

// Idles play without looping, so the end of one brings the next random pick, as does the end of a
// dance that does not loop.
void DollAnimator::OnAnimationComplete(const TrackHandle&) {
  if (!_inDrag && !_loop) SetIdleAnimation();
}

void DollAnimator::Init(Character character, CharacterSkin outfit) {
  _character = character;
  _characterSkin = std::move(outfit);
}

// A name that contains "null" changes nothing. Props force looping, whatever the caller asked for;
// without props she first lets go of her instrument. Animation is raised even when a loop just
// goes on, so a drag reports its steps without starting the walk afresh.
void DollAnimator::SetAnimation(const std::string& name, const std::string& props, bool loop) {
  if (name.find(kNull) != std::string::npos) return;
  if (IsNull(props)) {
    ResetToDefaultSkin();
  } else {
    loop = true;
  }
  CurrentAnimate = name;
  CurrentProps = IsNull(props) ? std::string(kNull) : props;
  SetPropsSkin(CurrentProps);
  // A looping animation asked for again goes on where it is.
  const bool goesOn = loop && _loop && _skeletonAnimation->PlayingName() == name;
  _loop = loop;
  if (!goesOn) _skeletonAnimation->Play(name, loop);
  Animation(name, CurrentProps);
}

void DollAnimator::SetIdleAnimation() {
  if (_idle.empty()) return;
  _curentIdle = Random::Pick(_idle);
  SetAnimation(_curentIdle, std::string(kNull), false);
}

void DollAnimator::ResetToDefaultSkin() {
  if (!IsNull(CurrentProps)) {
    CurrentProps = kNull;
    SetPropsSkin(CurrentProps);
  }
  if (_propsElement) {
    // Emptied before the calls below, so a listener that leads back here finds no place to free a
    // second time.
    const Ref<ElementAnimation> place = std::exchange(_propsElement, {});
    place->OffElement();
    EndPropsAnimation();
  }
}

void DollAnimator::SetPropsSkin(const std::string& name) {
  if (!_characterSkin || !_skinVariantSetter) return;
  std::vector<std::string> extra;
  if (!IsNull(name)) extra.push_back(name);
  _skinVariantSetter->SetSkinVariant(_character, *_characterSkin, extra);
}

// The place must not be empty, and the props must name something: with null props SetAnimation
// would reach ResetToDefaultSkin and free the place just taken. An animation she lacks leaves the
// place untouched.
void DollAnimator::SetPropsAndAnimation(const std::string& props, const std::string& animation,
                                        Ref<ElementAnimation> place) {
  if (!_skeletonAnimation->HasAnimation(animation)) return;
  _propsElement = place;
  place->OnElement();
  StartPropsAnimation();
  SetAnimation(animation, props, true);
}

void DollAnimator::DragOn(DragDirection direction) {
  ResetToDefaultSkin();
  _inDrag = true;
  if (direction == DragDirection::Left) {
    _dragAnimate = _moveLeftAnimation;
  } else if (direction == DragDirection::Right) {
    _dragAnimate = _moveRightAnimation;
  } else if (direction == DragDirection::None || direction == DragDirection::Stay) {
    _dragAnimate = _moveStartAnimation;
  }
  SetAnimation(_dragAnimate, std::string(kNull), true);
  _dragDirection = direction;
}

void DollAnimator::DragOff(Ref<ElementAnimation> place) {
  // A tap ends here: no hold reported a drag, so she does not take up an instrument she merely
  // stands beside.
  if (!_inDrag) return;
  _inDrag = false;
  if (place && _skeletonAnimation->HasAnimation(place->AnimationName())) {
    GetNode()->SetPosition(place->Position());
    SetPropsAndAnimation(place->Props(), place->AnimationName(), place);
    return;
  }
  if (_dragDirection == DragDirection::Left) SetAnimation(_moveLeftEndAnimation, std::string(kNull), false);
  if (_dragDirection == DragDirection::Right) SetAnimation(_moveRightEndAnimation, std::string(kNull), false);
  SetIdleAnimation();
}

void DollAction::OnCreated() { Init(); }

void DollAction::Init() {
  if (_isInit) return;
  _isInit = true;
  _skeletonAnimationInitializer->Initialize(_character);
  CharacterSkin outfit = CharactersSkeletonDataAssetLoader::GetInitialSkin(_character);
  _variantSetter->SetSkinVariant(_character, outfit);
  // This moves the outfit away, so the variant setter has to be served before it. The idle comes
  // last, because SetPropsSkin does nothing until the animator has the outfit.
  _animator->Init(_character, std::move(outfit));
  _animator->SkeletonAnimation()->order = _order;
  _animator->SetIdleAnimation();
}

void DollAction::OnEnabled() {
  _animator->Animation.Add(this, &DollAction::OnAnimate);
  _animator->StartPropsAnimation.Add(this, &DollAction::CantMove);
  _animator->EndPropsAnimation.Add(this, &DollAction::CanMove);
  _elementMoving->OnTouchElement.Add(this, &DollAction::OnAnimationCanvas);
  _elementMoving->OutTouch.Add(this, &DollAction::OffAnimationCanvas);
  _elementMoving->OnDrag.Add(this, &DollAction::Drag);
  _elementMoving->OnTouchEnd.Add(this, &DollAction::DragOff);
}

void DollAction::OnDisabled() {
  if (_animator) {
    _animator->Animation.Remove(this);
    _animator->StartPropsAnimation.Remove(this);
    _animator->EndPropsAnimation.Remove(this);
  }
  if (_elementMoving) {
    _elementMoving->OnTouchElement.Remove(this);
    _elementMoving->OutTouch.Remove(this);
    _elementMoving->OnDrag.Remove(this);
    _elementMoving->OnTouchEnd.Remove(this);
  }
}

// A name with "null" in it does not count as unknown; it goes on to the animator, which ignores
// it. The insert succeeds once for each name, so a missing dance asked for ten times logs one
// warning for this doll.
void DollAction::SetAnimation(const std::string& animation, const std::string& props) {
  Init();
  const bool unknown =
      animation.find("null") == std::string::npos && !_animator->SkeletonAnimation()->HasAnimation(animation);
  if (!unknown) return _animator->SetAnimation(animation, props, false);
  if (_unknownAnimations.insert(animation).second) {
    Log::Warning("A kept clip asks {} for the dance \"{}\", which is not here: she idles instead", _character,
                 animation);
  }
  _animator->SetIdleAnimation();
}

void DollAction::SetButtonAnimation(const std::string& name) { _animator->SetAnimation(name, "null", false); }

// BlockedMoving takes true for free to move, so blocking goes through CantMove, which passes false
// and closes the panel as well.
void DollAction::BlockedAction(bool block) {
  _isBlocked = block;
  block ? CantMove() : _elementMoving->BlockedMoving(true);
}

void DollAction::BlockMoving(bool value) { _elementMoving->BlockedMoving(!value); }

void DollAction::CantMove() {
  _elementMoving->BlockedMoving(false);
  HidePanel();
}

void DollAction::CanMove() { _elementMoving->BlockedMoving(true); }

void DollAction::ClearTrack() { _animator->ClearTrack(); }

void DollAction::SetOrder(int order) {
  _order = order;
  _animator->SkeletonAnimation()->order = order;
}

void DollAction::Play() {
  if (_timeScale) _timeScale->Play();
}

void DollAction::Stop() {
  if (_timeScale) _timeScale->Stop();
}

void DollAction::OnAnimate(std::string, std::string props) {
  _currentProps = std::move(props);
  AnimationSelect(Ref<DollAction>(this), true);
}

void DollAction::OnAnimationCanvas() {
  if (_isBlocked) return;
  // Asked before SetIdleAnimation, which clears the props: a doll with empty hands gets the panel,
  // one at an instrument stops playing.
  if (IsNull(CurrentProps())) {
    ShowPanel(Ref<DollAction>(this));
  } else {
    HidePanel();
  }
  _animator->SetIdleAnimation();
}

void DollAction::OffAnimationCanvas() {
  if (!_isBlocked) HidePanel();
}

const Element* ElementsData::GetElement(int id) const {
  const auto found = std::ranges::find(_dataElements, id, &Element::_id);
  return found == _dataElements.end() ? nullptr : &*found;
}

const Doll* ElementsData::GetDoll(Character character) const {
  const auto found = std::ranges::find(_dolls, character, &Doll::_character);
  return found == _dolls.end() ? nullptr : &*found;
}

void Slot::OnCreated() { _spriteRenderer->GetNode()->Deactivate(); }

void Slot::Check(Ref<UIElement> entry, bool inTutorial) {
  if (_reserved || (_hideInTutorial && inTutorial)) return;
  _element = entry;
  if (entry && CheckNeedId(entry->Id())) {
    _spriteRenderer->picture = entry->Element().Sprite();
    _spriteRenderer->flip_x = entry->Element().FlipX();
    _spriteRenderer->color = kWhite;
    _spriteRenderer->GetNode()->Activate();
    // The old fade goes first, or two would work on one colour. From white, the opacity falls to 0
    // in half a second and is back at 1 after a full second, over and over.
    animationTween.Kill();
    animationTween = Tween::Fade(_spriteRenderer, 0, 0.5f).Ease(Ease::InOutQuart).Loops(kForever, Loop::BackAndForth);
  } else {
    StopBlinking();
  }
}

void Slot::StopBlinking() {
  animationTween.Kill();
  _spriteRenderer->color = Color(1, 1, 1, 0.6f);
  _spriteRenderer->GetNode()->Deactivate();
}

void Slot::OnFrame() {
  // The picture is active only while a fitting item is on offer, so it serves as the sign that
  // there is something to wait for.
  if (!_element || !_spriteRenderer->GetNode()->IsActive()) return;
  const float distance = glm::distance(Vec2(GetNode()->Position()), _element->MovablePosition());
  if (distance < _offset && CheckNeedId(_element->Id())) Reserve();
}

void Slot::Reserve() {
  const Ref<UIElement> entry = std::exchange(_element, {});
  _reserved = true;
  StopBlinking();
  entry->InPosition(GetNode()->Position());
}

void DollSlot::OnCreated() { _spriteRenderer->GetNode()->Deactivate(); }

// Unlike Slot, a taken place still notes the doll on offer, so she can replace the one there; only
// the picture stays hidden. During the tutorial a place that has a doll refuses another.
void DollSlot::Check(Ref<UIDoll> doll, bool inTutorial) {
  if (inTutorial && (_hideInTutorial || _character != -1)) return;
  _doll = doll;
  _spriteRenderer->GetNode()->ActivateIf(!_reserved && doll);
}

void DollSlot::OnFrame() {
  if (!_doll) return;
  if (glm::distance(Vec2(_positionPosition->Position()), _doll->MovablePosition()) < _offset) Reserve();
}

void DollSlot::Reserve() {
  const Ref<UIDoll> doll = std::exchange(_doll, {});
  // -1 stands for nobody. RemoveDoll has to go out before _character is overwritten, since it
  // names the one who makes way.
  if (_character != -1) RemoveDoll(static_cast<Character>(_character));
  _character = static_cast<int>(doll->Doll().Character());
  doll->SetOrder(_order);
  _spriteRenderer->GetNode()->Deactivate();
  _reserved = true;
  doll->InPosition(GetNode()->Position());
}

}  // namespace DanceClub::MusicVideo
