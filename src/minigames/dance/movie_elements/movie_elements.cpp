/*
 * Lets fingers move, turn and scale things on a stage, records the changes as frames and plays the
 * frames back. An element changes its node and sends finished changes through the static
 * ActionPerformed event; VideoMaker::Collect holds them by element id and type until CaptureFrame
 * makes a frame of them. VideoPlayer walks the frames, finds each node by its id and applies the
 * changes. Elements also keep their own list of changes and a baseline for the replay that
 * PreviousAction asks for.
 */
#include "minigames/dance/movie_elements/movie_elements.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"

namespace Game::MusicVideo::Base {

REGISTER(MovieElementBase);
REGISTER(SkeletonMovieElement);
REGISTER(SpriteMovieElement);

namespace {

// std::fmod keeps the sign of its input, so a negative remainder is lifted by one turn: -450
// becomes -90 and then 270, while 725 becomes 5.
Vec3 Positive(Vec3 degrees) {
  for (int axis = 0; axis < 3; ++axis) {
    degrees[axis] = std::fmod(degrees[axis], 360.f);
    if (degrees[axis] < 0) degrees[axis] += 360;
  }
  return degrees;
}

}  // namespace

FrameElement& Frame::AddElement(int id, ElementAction action) {
  const auto entry = std::ranges::find(_elementEntries, id, &FrameElement::Id);
  if (entry != _elementEntries.end()) {
    entry->AddAction(std::move(action));
    return *entry;
  }
  return _elementEntries.emplace_back(id, std::move(action));
}

float Clip::Duration() const {
  float duration = 0;
  for (const Frame& frame : _frames) duration += frame.Duration();
  return duration;
}

void MovieElementBase::OnEnabled() {
  OnActionPerformed({.Type = ElementActionType::EnableElement, .Boolean = GetNode()->IsSelfActive()});
  Gestures::touch_started.Add(this, &MovieElementBase::TouchStart);
  Gestures::touch_held.Add(this, &MovieElementBase::TouchHeld);
  Gestures::touch_ended.Add(this, &MovieElementBase::TouchEnd);
  Gestures::twisted.Add(this, &MovieElementBase::Twist);
  Gestures::twist_ended.Add(this, &MovieElementBase::TwistEnd);
  Gestures::pinched_in.Add(this, &MovieElementBase::Pinch);
  Gestures::pinched_out.Add(this, &MovieElementBase::Pinch);
  Gestures::pinch_ended.Add(this, &MovieElementBase::PinchEnd);
  VideoMaker::PreviousAction.Add(this, &MovieElementBase::ReturnToPreviousState);
}

void MovieElementBase::OnDisabled() {
  OnActionPerformed({.Type = ElementActionType::EnableElement, .Boolean = GetNode()->IsSelfActive()});
  // Each gesture that OnEnabled adds has to be listed here too, or a disabled element would go on
  // answering it. PreviousAction carries no gesture, so its type keeps it out of the list.
  for (Event<const Gesture&>* signal :
       {&Gestures::touch_started, &Gestures::touch_held, &Gestures::touch_ended, &Gestures::twisted,
        &Gestures::twist_ended, &Gestures::pinched_in, &Gestures::pinched_out, &Gestures::pinch_ended}) {
    signal->Remove(this);
  }
  VideoMaker::PreviousAction.Remove(this);
}

Vec3 MovieElementBase::Finger(const Gesture& gesture) const {
  return WithZ(Camera::Main()->ScreenToWorld(gesture.position));
}

void MovieElementBase::TouchStart(const Gesture& gesture) {
  if (!OnThis(gesture) || gesture.finger_count > 1) return;
  mousPosition = WithZ(gesture.position);
  // The offset from node to finger, kept so that the node does not jump to the finger: with the
  // finger at x 5 and the node at 4 it is 1, and a finger held at 7 puts the node at 6.
  initialPos = Finger(gesture) - GetNode()->Position();
}

void MovieElementBase::TouchHeld(const Gesture& gesture) {
  if (!OnThis(gesture) || gesture.finger_count > 1) return;
  mousPosition = WithZ(gesture.position);
  GetNode()->SetPosition(Finger(gesture) - initialPos);
}

// Only the end of a drag is reported, so one drag makes one Position change however long it was
// held.
void MovieElementBase::TouchEnd(const Gesture& gesture) {
  if (!OnThis(gesture) || gesture.finger_count > 1) return;
  initialPos = Finger(gesture) - GetNode()->Position();
  OnActionPerformed(VectorAction(ElementActionType::Position, GetNode()->Position()));
}

void MovieElementBase::Twist(const Gesture& gesture) {
  if (OnThis(gesture) && gesture.finger_count > 1) GetNode()->TurnBy({0, 0, gesture.twist});
}

// Any twist's end, on whichever element: every element says how it is turned.
void MovieElementBase::TwistEnd(const Gesture&) {
  // Twist turns the node without reporting; here the angles are brought into range, written back
  // and reported, so a turn to -30 degrees goes out as 330.
  const Vec3 angles = PositiveAngles();
  SetRotation(angles.x, angles.y, angles.z);
}

// Pinching in and out take the same step, by how far the fingers moved either way: both make the element smaller.
void MovieElementBase::Pinch(const Gesture& gesture) {
  if (!OnThis(gesture) || gesture.finger_count <= 1) return;
  const Vec2 scale = Vec2(GetNode()->LocalScale()) - Clock::Delta() * gesture.pinch * speed;
  GetNode()->SetLocalScale(Vec3(glm::clamp(scale, MinScale, MaxScale), 1));
}

void MovieElementBase::PinchEnd(const Gesture&) {
  OnActionPerformed(VectorAction(ElementActionType::Scale, GetNode()->LocalScale()));
}

Vec3 MovieElementBase::PositiveAngles() const { return Positive(GetNode()->Angles()); }

void MovieElementBase::SetRotation(float x, float y, float z) {
  GetNode()->SetAngles({x, y, z});
  OnActionPerformed(VectorAction(ElementActionType::Rotation, {x, y, z}));
}

// Goes to the baseline and not through ActionPerformed, so the recorder does not take a starting
// pose for a change.
void MovieElementBase::SetDefaultRotation(float x, float y, float z) {
  GetNode()->SetAngles({x, y, z});
  OnPerviousAction(VectorAction(ElementActionType::Rotation, {x, y, z}));
}

void MovieElementBase::OnActionPerformed(ElementAction action) {
  // Handlers see the action before it is moved into the list; after the move its string could be
  // empty.
  if (ActionPerformed.HasHandlers()) ActionPerformed(_id, action);
  performedAction.push_back(std::move(action));
}

Vec3 MovieElementBase::FirstOfBaseline(ElementActionType type) const {
  // The earliest entry of a type wins, so a second default set before the list is cleared does not
  // change where the replay starts. A type without an entry starts from zero.
  const auto first = std::ranges::find(previousAction, type, &ElementAction::Type);
  return first == previousAction.end() ? Vec3(0) : first->Vector3;
}

void MovieElementBase::ShowFrameAnimation(float frameTime) {
  const Ref<Node> node = GetNode();
  for (const ElementAction& action : performedAction) {
    const Vec3 from = FirstOfBaseline(action.Type);
    switch (action.Type) {
      case ElementActionType::Position:
        node->SetPosition(from);
        Tween::Move(node, action.Vector3, frameTime);
        break;
      case ElementActionType::Rotation:
        node->SetAngles(from);
        Tween::Rotate(node, action.Vector3, frameTime);
        break;
      case ElementActionType::Scale:
        node->SetLocalScale(from);
        Tween::Scale(node, action.Vector3, frameTime);
        break;
      default:
        break;
    }
  }
}

void MovieElementBase::ReturnToPreviousState() {
  ShowFrameAnimation(1);
  // The replay reads both lists, so they are cleared only after it has started.
  performedAction.clear();
  previousAction.clear();
  const Vec3 at = GetNode()->Position(), turned = PositiveAngles(), scale = GetNode()->LocalScale();
  // One entry for each kind that the replay animates, so that FirstOfBaseline does not fall back
  // to zero next time.
  OnPerviousAction(VectorAction(ElementActionType::Position, at));
  SetDefaultRotation(turned.x, turned.y, turned.z);
  OnPerviousAction(VectorAction(ElementActionType::Scale, scale));
}

void SkeletonMovieElement::OnCreated() {
  if (!_skeletonAnimation) _skeletonAnimation = Get<Skeleton>();
  // Falls back on the skeleton found just above, so the order of the two lines matters.
  if (!_meshRenderer) _meshRenderer = _skeletonAnimation;
}

void SkeletonMovieElement::SetAnimation(const std::string& name) {
  _skeletonAnimation->Play(name);
  // The player hands Boolean to Play as its second argument, so a motion recorded here is played
  // back with false there.
  OnActionPerformed({.Type = ElementActionType::SkeletonMotion, .Boolean = false, .String = name});
}

void SkeletonMovieElement::SetOrder(int value) {
  _meshRenderer->order = value;
  OnActionPerformed({.Type = ElementActionType::SkeletonOrder, .Value = value});
}

void SkeletonMovieElement::SetFlip(bool flip) {
  _skeletonAnimation->SetFlipX(flip);
  OnActionPerformed({.Type = ElementActionType::SkeletonFlip, .Boolean = flip});
}

void SpriteMovieElement::OnCreated() {
  if (!_spriteRenderer) _spriteRenderer = Get<Sprite>();
}

void SpriteMovieElement::SetOrder(int value) {
  _spriteRenderer->order = value;
  OnActionPerformed({.Type = ElementActionType::SpriteOrder, .Value = value});
}

void SpriteMovieElement::SetFlip(bool flip) {
  _spriteRenderer->flip_x = flip;
  OnActionPerformed({.Type = ElementActionType::SpriteFlip, .Boolean = flip});
}

}  // namespace Game::MusicVideo::Base

namespace Game::MusicVideo::Runtime {

REGISTER(ClipElementsStorage);

// Gives null for an unknown id, which VideoPlayer skips; of two entries with the same id the first
// is found.
Ref<Node> ClipElementsStorage::GetElementById(int id) const {
  const auto entry = std::ranges::find(elementEntries, id, &ElementEntry::Id);
  return entry == elementEntries.end() ? nullptr : entry->Element;
}

}  // namespace Game::MusicVideo::Runtime

namespace Game::MusicVideo {

REGISTER(VideoMaker);
REGISTER(VideoPlayer);

using Base::ElementAction;
using Base::ElementActionType;

namespace {

std::string NewGuid() {
  std::string guid;
  for (int i = 0; i < 32; ++i) {
    // Dashes go before digits 8, 12, 16 and 20, counted from 0, for groups of 8-4-4-4-12 and 36
    // characters in all. Digit 12 is fixed at 4 and digit 16 falls in 8 to b, as in a random UUID.
    if (i == 8 || i == 12 || i == 16 || i == 20) guid += '-';
    const int digit = i == 12 ? 4 : i == 16 ? 8 + Random::Int(0, 3) : Random::Int(0, 15);
    guid += "0123456789abcdef"[digit];
  }
  return guid;
}

}  // namespace

void VideoMaker::OnCreated() {
  _currentClip.SetVersion("1");
  _currentClip.SetGUID(NewGuid());
  if (Recording) Recording->changed.Add(this, &VideoMaker::RcordAndPause);
}

// A second flip, or showing or hiding, of one element in a frame takes back the first; of the other kinds the last
// of a frame stands.
void VideoMaker::Collect(int id, const ElementAction& action) {
  const auto key = std::pair(id, action.Type);
  const auto found = currentFrameData.find(key);
  if (found == currentFrameData.end()) {
    currentFrameData.emplace(key, action);
  } else if (action.Type == ElementActionType::SpriteFlip || action.Type == ElementActionType::SkeletonFlip ||
             action.Type == ElementActionType::EnableElement) {
    // Two toggles cancel out, so the frame holds nothing for them; a third is stored again as a
    // new change.
    currentFrameData.erase(found);
  } else {
    found->second = action;
  }
}

void VideoMaker::CaptureFrame() {
  const float time = _currentClip.FrameCount() == 0 ? 0 : _currentClip.LastFrame().Duration() + _deltaTime;
  Base::Frame frame(time);
  // The map is sorted by id and then type, so an element's changes come together, at most one of
  // each type. With nothing collected an empty frame is still added.
  for (const auto& [key, action] : currentFrameData) frame.AddElement(key.first, action);
  _currentClip.AddFrame(std::move(frame));
  currentFrameData.clear();
}

void VideoMaker::RcordAndPause(bool record) {
  if (!record) CaptureFrame();
  PreviousAction();
  _isRecording = record;
}

void VideoPlayer::TestPlay() {
  // Replay keeps its place in _currentClip while it waits, so a new clip is followed at once by
  // PlayClip, which starts the routine over. Without a recorder the clip already held plays.
  if (_videoMaker) _currentClip = _videoMaker->Clip();
  PlayClip();
}

void VideoPlayer::PlayClip() { RestartRoutine(_replay, Replay()); }

Routine VideoPlayer::Replay() {
  for (const Base::Frame& frame : _currentClip.Frames()) {
    _frameTweens.clear();
    // AnimateFrame starts a frame's changes together and returns its length; waiting that long
    // keeps the next frame from starting early.
    co_await Seconds(AnimateFrame(frame));
  }
}

float VideoPlayer::AnimateFrame(const Base::Frame& frame) {
  for (const Base::FrameElement& entry : frame.ElementEntries()) {
    const Ref<Node> element = clipElementStorage ? clipElementStorage->GetElementById(entry.Id()) : nullptr;
    if (!element) continue;
    for (const ElementAction& action : entry.Actions()) {
      if (const Tween tween = ApplyAction(action, element, frame.Duration()); tween.IsActive()) {
        _frameTweens.push_back(tween);
      }
    }
  }
  return frame.Duration();
}

// An element's node carries what each kind of change needs; one that lacks it is authored wrong.
Tween VideoPlayer::ApplyAction(const ElementAction& action, const Ref<Node>& element, float duration) {
  // The unused argument only carries the type, so that T can be deduced. Because a missing
  // component throws, the cases below use the result unchecked.
  const auto needed = [&]<class T>(std::type_identity<T>) {
    const Ref<T> component = element->Get<T>();
    if (!component)
      throw std::logic_error(fmt::format("{} has no {} for a {}", element->Path(), T::StaticClass().name, action.Type));
    return component;
  };
  switch (action.Type) {
    case ElementActionType::Position:
      return Tween::Move(element, action.Vector3, duration);
    case ElementActionType::Rotation:
      return Tween::Rotate(element, action.Vector3, duration);
    case ElementActionType::Scale:
      return Tween::Scale(element, action.Vector3, duration);
    // From here on the changes take hold at once, at the start of the frame, and break to the
    // empty Tween at the end, as there is nothing to run over the duration.
    case ElementActionType::SpriteFlip:
      needed(std::type_identity<Sprite>())->flip_x = action.Boolean;
      break;
    case ElementActionType::SkeletonFlip:
      needed(std::type_identity<Skeleton>())->SetFlipX(action.Boolean);
      break;
    case ElementActionType::EnableElement:
      element->ActivateIf(action.Boolean);
      break;
    case ElementActionType::SkeletonMotion:
      needed(std::type_identity<Skeleton>())->Play(action.String, action.Boolean);
      break;
    case ElementActionType::SpriteOrder:
      needed(std::type_identity<Sprite>())->order = action.Value;
      break;
    case ElementActionType::SkeletonOrder:
      needed(std::type_identity<Skeleton>())->order = action.Value;
      break;
  }
  return {};
}

}  // namespace Game::MusicVideo
