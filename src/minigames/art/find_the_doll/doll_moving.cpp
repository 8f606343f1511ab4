/*
 * Walks dolls between stay points, switches their animations and lends them to places that hold
 * them for a while. Walking is a loop: SetAnimate(Walk) starts a move, arrival sets Stay, and
 * DollMoving::OnFrame sets Walk again once the wait runs out. A TriggerObject breaks into that
 * loop when a doll enters its collider, and FinishTriggered puts her back into it. While
 * InTriggerObject is set, the wait does not count down, so no new walk starts from there.
 */
#include "minigames/art/find_the_doll/doll_moving.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween/tween.h"
#include "engine/physics/collider.h"
#include "minigames/art/find_the_doll/crowd.h"

namespace ArtClub::FindTheDoll {
namespace {

constexpr float kFastestWalk = 2;  // units a second
constexpr float kFoundPoseSeconds = 1.55f;
constexpr float kIntoSpotSeconds = 0.2f;  // from the approach point onto the seat
constexpr float kOutOfSpotSeconds = 0.3f;
// Longer than kOutOfSpotSeconds, so a doll has moved out before the place can take one again.
constexpr float kSpotFreeAgainSeconds = 0.5f;

}  // namespace

REGISTER(DollAnimationBase);
REGISTER(DollFlipper);
REGISTER(StayPoints);
REGISTER(DollMoving);
REGISTER(DollAnimation);
REGISTER(DollController);
REGISTER(TriggerObject);

void DollFlipper::Flip(bool flipped) {
  _isFlipped = flipped;
  GetNode()->SetLocalScale(Vec3(flipped ? -1 : 1, 1, 1));
}

// Gives the first point nobody holds. When all are taken it gives a random one, so dolls may then
// share a point; null means there are no points. The pointer goes into the vector and is good only
// until CollectPoint refills it.
StayPoint* StayPoints::GetFreePosition() {
  if (_points.empty()) return nullptr;
  const auto free = std::ranges::find(_points, false, &StayPoint::Reserved);
  return free != _points.end() ? &*free : &Random::Pick(_points);
}

void StayPoints::CollectPoint() {
  _points.clear();
  for (const Ref<Node>& child : parent->Children()) _points.push_back({.Position = child});
  ShuffleArray();
}

void StayPoints::ShuffleArray() {
  // Each place from the last down swaps with a random one at or before it: with 4 points, i = 3
  // picks from 0 to 3, then i = 2 from 0 to 2. GetFreePosition searches from the front, so this
  // order decides where dolls go.
  for (int i = static_cast<int>(_points.size()) - 1; i > 0; --i) std::swap(_points[i], _points[Random::Int(0, i + 1)]);
}

void DollMoving::OnFirstFrame() {
  _timeToNextMove = _secToResetMove;
  // The authored speed is one end of the range and kFastestWalk the other, so dolls of one
  // template walk at different speeds.
  _perSpeed = Random::Float(_perSpeed, kFastestWalk);
  _dollAnimation->SetAnimate(Animation::Walk, true);
}

void DollMoving::OnFrame() {
  if (_inMove || InTriggerObject) return;
  _timeToNextMove -= Clock::Delta();
  if (_timeToNextMove < 0) _dollAnimation->SetAnimate(Animation::Walk, true);
}

void DollMoving::StartRandomMove() {
  if (_inMove || !_stayPointsList) return;
  StayPoint* point = _stayPointsList->GetFreePosition();
  if (!point) return;
  _inMove = true;
  _timeToNextMove = _secToResetMove;
  MoveToPosition(*point, Callback<>(this, [this] { InFinalPosition(); }));
}

void DollMoving::StopRandomMoving() {
  _inMove = false;
  _timeToNextMove = _secToResetMove;
  KillMoving();
}

void DollMoving::InFinalPosition() {
  _inMove = false;
  _dollAnimation->SetAnimate(Animation::Stay, true);
}

void DollMoving::MoveToPosition(StayPoint& point, Callback<> action) {
  // The old point goes first. If the new point is the one she already holds, releasing it later
  // would free what she has just taken.
  ReleasePoint();
  point.Reserved = true;
  // The point must be an element of the list itself, as its index comes from its address: the
  // fourth element gives 3.
  _reservedPoint = static_cast<int>(&point - _stayPointsList->Points().data());
  _inMove = true;
  const float seconds = MoveToPosition(point.Position->Position(), std::move(action), true);
  // She keeps the point while she stands on it: a walk of 4 seconds and a wait of 3 free it 7
  // seconds after the start.
  _release = Tween::After(this, seconds + _secToResetMove, [this] {
               ReleasePoint();
               _inMove = false;
               _timeToNextMove = _secToResetMove;
             }).RealTime();
}

float DollMoving::MoveToPosition(Vec3 point, Callback<> action, bool /*reserve*/) {
  KillMoving();
  const Ref<Node> doll = GetNode();
  // Only the horizontal distance sets the time. From x = 1 to x = 4 the distance is 3, and 1 - 4
  // is below zero, so she is flipped.
  const float seconds = FixedSpeed(std::abs(doll->Position().x - point.x));
  XFlip(doll->Position().x - point.x < 0);
  _moveRoutine = Tween::Move(doll, point, seconds).Ease(Ease::Linear).Then(std::move(action));
  return seconds;
}

float DollMoving::MoveToPositionLocal(Vec3 point, Callback<> action) {
  KillMoving();
  _moveRoutine = Tween::MoveLocal(GetNode(), point, kIntoSpotSeconds).Ease(Ease::Linear).Then(std::move(action));
  return kIntoSpotSeconds;
}

// A doll that leaves the park lets go of the point she was heading for, or it would stay taken for good.
void DollMoving::ReleasePoint() {
  // The index is cleared as it is read, so a second call does nothing. It is checked against the
  // list's present size before use.
  const int index = std::exchange(_reservedPoint, -1);
  if (index < 0 || !_stayPointsList || index >= std::ssize(_stayPointsList->Points())) return;
  _stayPointsList->Points()[index].Reserved = false;
}

void DollAnimation::StopWalk() {
  _dollMoving->_inMove = false;
  _dollMoving->_timeToNextMove = _dollMoving->_secToResetMove;
  _dollMoving->KillMoving();
}

void DollAnimation::SetAnimate(Animation animation, bool loop) {
  if (animation == _currentAnimation) return;
  _currentAnimation = animation;
  // Must come before the switch: StartRandomMove returns at once while _inMove is still set.
  StopWalk();
  std::string name;
  switch (animation) {
    case Animation::Walk:
      _dollMoving->StartRandomMove();
      name = animationBase->GetWalkAnimation();
      loop = true;
      break;
    case Animation::Talk:
      name = animationBase->GetTalkAnimation();
      break;
    case Animation::Sit:
      name = animationBase->GetSitAnimation();
      break;
    case Animation::Posing:
      name = animationBase->GetPosingAnimation();
      break;
    case Animation::Stay:
      name = animationBase->GetStayAnimation();
      loop = true;
      break;
    case Animation::No:
      name = animationBase->GetNoAnimation();
      break;
    default:
      return;
  }
  _skeletonAnimation->ClearTrack(0);
  _skeletonAnimation->Play(name, loop, 0);
}

void DollAnimation::SetClickAnimation() {
  StopWalk();
  // A sitting doll keeps her seat and her animation when found; she neither poses nor gets the
  // timed walk.
  if (_currentAnimation == Animation::Sit) return;
  SetAnimate(Animation::Posing, true);
  _walkOn = Tween::After(this, kFoundPoseSeconds, [this] {
              SetAnimate(Animation::Walk, true);
              // Does nothing if the line above has started a move. It matters when Walk was
              // already current, as SetAnimate then returns early.
              _dollMoving->StartRandomMove();
            }).RealTime();
}

bool DollController::TriggerObject(Ref<Node> parent, Animation animation, Ref<ArtClub::FindTheDoll::TriggerObject> spot,
                                   bool flip) {
  if (_inTriggerAnimation) return false;
  if (_dollMoving->InMove()) _dollMoving->StopRandomMoving();
  _dollMoving->InTriggerObject = true;
  _inTriggerAnimation = true;
  _triggerObject = spot;
  const float seconds = _dollMoving->MoveToPosition(spot->NearPosition(), nullptr, false);
  _targetObjectRoutine = Tween::After(this, seconds, [this, parent, animation, flip] {
                           GetNode()->SetParent(parent);
                           _dollMoving->MoveToPositionLocal(Vec3(0), nullptr);
                           _dollMoving->XFlip(flip);
                           _dollAnimation->SetAnimate(animation, false);
                         }).RealTime();
  return true;
}

void DollController::FinishTriggered(Ref<Node> afterPosition) {
  _inTriggerAnimation = false;
  _dollMoving->InTriggerObject = false;
  // If the time of use ends before she has reached the place, this stops the pending step that
  // would still attach her to it.
  _targetObjectRoutine.Kill();
  _triggerObject = nullptr;
  _finishTargetObjectRoutine = Tween::Move(GetNode(), afterPosition->Position(), kOutOfSpotSeconds).Then(this, [this] {
    _dollAnimation->SetAnimate(Animation::Walk, true);
  });
  _dollAnimation->SetAnimate(Animation::Stay, true);
  GetNode()->SetParent(_parent);
}

// Without this the place would stay reserved, since its OnFrame does not count down without a
// doll.
void DollController::OnDestroyed() {
  if (_triggerObject) _triggerObject->Forget(*this);
}

void TriggerObject::OnTriggerEnter(Ref<Collider> other) {
  if (_reserved) return;
  const Ref<DollController> doll = other->GetNode()->Get<DollController>();
  if (!doll) return;
  // The time runs from her entry, so her walk to the place is part of it.
  _timeInAnimate = _timeAction;
  // A doll already busy with another place refuses, and this one stays free.
  _reserved = doll->TriggerObject(_dollPosition, _animation, this, _xFlip);
  // The time of use runs only while the place knows its doll.
  if (_reserved) _doll = doll;
}

void TriggerObject::OnFrame() {
  if (!_reserved || !_doll) return;
  _timeInAnimate -= Clock::Delta();
  if (_timeInAnimate <= 0) StopAnimate();
}

void TriggerObject::StopAnimate() {
  if (!_doll) return;
  _doll->FinishTriggered(_afterAnimate);
  // With _doll cleared, the countdown stops and a second call returns early, while _reserved keeps
  // the place closed until the delay ends.
  _doll = nullptr;
  _timeInAnimate = _timeAction;
  _free = Tween::After(this, kSpotFreeAgainSeconds, [this] { _reserved = false; }).RealTime();
}

void TriggerObject::Forget(const DollController& doll) {
  // Only the doll now held may free the place; a call from another one changes nothing.
  if (_doll.Get() != &doll) return;
  _doll = nullptr;
  _reserved = false;
  _timeInAnimate = _timeAction;
}

}  // namespace ArtClub::FindTheDoll
