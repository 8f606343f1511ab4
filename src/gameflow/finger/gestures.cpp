/*
 * Builds the tweens of the gestures that need more than a clip played in one place. Each
 * CreateTweens first sets the finger's place or angle, then has a tween passed to Run, which makes
 * it the current one and adds loops, delay and actions.
 */
#include "gameflow/finger/gestures.h"

namespace QEL_Tutorials {
namespace {

Directions MainDirection(Vec3 way) {
  // A way of (3, -4) is Down, as 4 exceeds 3. Equal parts count as sideways, so (2, 2) is Right,
  // and so is no movement at all.
  if (std::abs(way.y) > std::abs(way.x)) return way.y < 0 ? Directions::Down : Directions::Up;
  return way.x < 0 ? Directions::Left : Directions::Right;
}

}  // namespace

TapNHold::TapNHold(Place place, float duration) : StillGesture(place, "Tap_Down", Clock::AsSet) {
  _duration = duration < 0 ? FingerUtils::kInfinity : duration;
}

void TapNHold::CreateTweens() {
  StillGesture::CreateTweens();
  // Has to follow the base call, which sets _tween.
  _tween.OnLoop(this, &TapNHold::DefineAnimation);
}

void Point::CreateTweens() {
  _finger->SetEulerAngle({0, 0, _angle});
  StillGesture::CreateTweens();
}

Swipe::Swipe(Place place, Directions direction, float angle)
    : StillGesture(place, "Swipe_" + NameOf(direction)), _swipeType(SwipeType::Position), _angle(angle) {}

// The last argument of the base turns off following a parent, which would pull the finger off its
// way at each update.
Swipe::Swipe(Place start, Place end)
    : StillGesture(start, fmt::format("Swipe_{}_Stationary", MainDirection(end.position - start.position)),
                   Clock::AsSet, false),
      _swipeType(SwipeType::Interval),
      _end(end.position),
      _endPlace(end) {}

std::vector<Place> Swipe::Places() const {
  std::vector<Place> places = StillGesture::Places();
  if (_endPlace) places.push_back(*_endPlace);
  return places;
}

void Swipe::Kill() {
  StillGesture::Kill();
  if (_finger) _finger->SetEulerAngle({});
}

void Swipe::Pause() {
  StillGesture::Pause();
  // The base call only freezes the hand's clip; the tween has to stop too, or the finger would
  // glide on.
  _tween.Pause();
  _onPauseCallbacks();
}

void Swipe::CreateTweens() {
  _finger->SetEulerAngle({0, 0, _angle});
  if (_swipeType == SwipeType::Position) return StillGesture::CreateTweens();

  _finger->GetNode()->SetPosition(_position);
  const Tween move = _finger->MoveTo(_end, FingerUtils::SWIPE_ANIM_LEENGTH, _ease);
  if (_speedBased) move.BySpeed();
  Run(move.RealTime(_unscaledTime).DiesWith(this));
}

void Drag::CreateTweens() {
  GoToStart();
  Run(Travel().RealTime(_unscaledTime));
}

void DragNDrop::Pause() {
  PathGesture::Pause();
  _tween.Pause();
  _onPauseCallbacks();
}

void DragNDrop::CreateTweens() {
  GoToStart();
  Run(Sequence(this)
          .Wait(FingerUtils::TAP_DOWN_ANIM_LENGTH)
          .Append(Travel())
          .Call(this, [this] { _finger->SetAnimation("Tap_Up", "Idle", false); })
          .Wait(FingerUtils::TAP_DOWN_ANIM_LENGTH)
          .OnLoop(this, &DragNDrop::PressAgain));
}

void DragNDrop::PressAgain() {
  // The last loop ended with the hand lifted, so the press has to be played anew; only a Restart
  // loop also jumps back to the first way point.
  if (_loopType == Loop::Restart) GoToStart();
  DefineAnimation();
}

}  // namespace QEL_Tutorials
