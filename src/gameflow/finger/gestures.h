// The twelve gestures that a FingerTutorial can show.
#pragma once

#include "gameflow/finger/finger_utils.h"
#include "gameflow/finger/tutorial_primitive.h"

namespace QEL_Tutorials {

// The names are parts of clip names: "Swipe_" + NameOf(Directions::Up) gives "Swipe_Up", so
// renaming a value changes the clip that is looked up.
NAMED_ENUM(Directions, Up, Down, Left, Right);
NAMED_ENUM(RotationType, ClockWise, CounterClockWise);
NAMED_ENUM(ZoomType, In, Out);

// Plays one animation in one place; each loop of its tween is as long as that animation.
template <class T>
class StillGesture : public TutorialPrimitiveBase<T> {
 protected:
  // With Game, SetUpdate(true) has no effect and the tween stays on game time; with AsSet it
  // switches the tween to unscaled time.
  enum class Clock { Game, AsSet };

  // The position is fixed here and not read again from the place's node. Only a parent set with
  // SetParent makes the finger move along, and just where `follows` is true.
  StillGesture(Place place, std::string animation, Clock clock = Clock::Game, bool follows = true)
      : _position(place.position), _place(std::move(place)), _animation(std::move(animation)), _clock(clock) {
    this->_isParentAvaliable = follows;
  }

  virtual float Length() const {
    return FingerUtils::GetAnimLength(this->_finger->GetSelfMeshRenderer()->GetData(), _animation);
  }
  void DefineAnimation() override { this->Animate(_animation); }
  std::vector<Place> Places() const override {
    // A followed parent takes over from the place given, both here for the covering test and in
    // Update for the position.
    if (this->_isParentAvaliable && this->_parent) return {Place(this->_parent)};
    return {_place};
  }
  void CreateTweens() override {
    this->_finger->GetNode()->SetPosition(_position);
    // The tween moves nothing: its value is ignored, and it only times the loops and carries the
    // actions added by Run.
    this->Run(
        Tween::Value(this, 0.f, 1, Length(), [](float) {}).RealTime(_clock == Clock::AsSet && this->_unscaledTime));
  }

  Vec3 _position;
  Place _place;

 private:
  std::string _animation;
  Clock _clock;
};

class Tap : public StillGesture<Tap> {
 public:
  explicit Tap(Place place, bool scaleWhileTap = false) : StillGesture(place, scaleWhileTap ? "Tap_Scaling" : "Tap") {}
};

class DoubleTap : public StillGesture<DoubleTap> {
 public:
  explicit DoubleTap(Place place, bool /*scaleWhileTap*/ = false) : StillGesture(place, "Double_Tap") {}
};

class Shake : public StillGesture<Shake> {
 public:
  explicit Shake(Place place) : StillGesture(place, "Shake") {}
};

class Wipe : public StillGesture<Wipe> {
 public:
  explicit Wipe(Place place) : StillGesture(place, "Wipe", Clock::AsSet) {}
};

class Twist : public StillGesture<Twist> {
 public:
  Twist(Place place, RotationType way) : StillGesture(place, "Twist_" + NameOf(way), Clock::AsSet) {}
};

class Zoom : public StillGesture<Zoom> {
 public:
  Zoom(Place place, ZoomType type) : StillGesture(place, "Zoom_" + NameOf(type), Clock::AsSet) {}
};

class Circle : public StillGesture<Circle> {
 public:
  // Does not follow, so a parent set on it is ignored.
  Circle(Place place, RotationType way) : StillGesture(place, "Circle_" + NameOf(way), Clock::Game, false) {}
};

class TapNHold : public StillGesture<TapNHold> {
 public:
  TapNHold(Place place, float duration);  // a negative one means "on and on"

 private:
  // The time held, not the length of Tap_Down, decides when a loop ends.
  float Length() const override { return _duration; }
  void DefineAnimation() override { _finger->SetAnimation("Tap_Down", "Tap_Down_Idle", true); }
  void CreateTweens() override;
};

// The finger stays turned afterwards.
class Point : public StillGesture<Point> {
 public:
  Point(Place place, Directions direction, float angle = 0)
      : StillGesture(place, "Point_" + NameOf(direction)), _angle(angle) {}

 private:
  void CreateTweens() override;

  float _angle;
};

class Swipe : public StillGesture<Swipe> {
 public:
  // Position plays a swipe clip in one place; Interval moves the finger from start to end while a
  // stationary clip plays.
  enum class SwipeType { Position, Interval };

  Swipe(Place place, Directions direction, float angle = 0);
  Swipe(Place start, Place end);

  void Kill() override;
  void Pause() override;

 private:
  void CreateTweens() override;
  std::vector<Place> Places() const override;

  SwipeType _swipeType;
  float _angle = 0;
  Vec3 _end;
  // Set only for Interval, so that Places gives the end to Aim as well as the start.
  std::optional<Place> _endPlace;
};

// Carries the pressed finger through its way points.
template <class T>
class PathGesture : public TutorialPrimitiveBase<T> {
 public:
  // The list must not be empty: GoToStart reads the first way point with at(0), which throws if
  // there is none. The duration is a base member and so is set in the body.
  PathGesture(std::vector<Place> wayPoints, float duration, PathShape pathType = PathShape::Straight)
      : _wayPoints(std::move(wayPoints)), _pathType(pathType) {
    this->_duration = duration;
  }
  PathGesture(Place start, Place end, float duration) : PathGesture(std::vector{start, end}, duration) {}

  T& SetPathType(PathShape pathType) { return this->Set(_pathType, pathType); }

 protected:
  std::vector<Place> Places() const override { return _wayPoints; }
  void GoToStart() const { this->_finger->GetNode()->SetPosition(_wayPoints.at(0).position); }
  // Leaves the first way point out, because the finger already stands there: of three, the path
  // gets the second and third. GoToStart therefore has to come first.
  Tween Travel() {
    std::vector<Vec3> onwards;
    for (size_t i = 1; i < _wayPoints.size(); ++i) onwards.push_back(_wayPoints[i].position);
    const Tween path = Tween::Path(this->_finger->GetNode(), std::move(onwards), this->_duration, _pathType);
    if (this->_speedBased) path.BySpeed();
    return path.Ease(this->_ease).DiesWith(this).OnWaypoint(this, [this] { this->_onWaypointChangeCallbacks(); });
  }

 private:
  std::vector<Place> _wayPoints;
  PathShape _pathType;
};

class Drag : public PathGesture<Drag> {
 public:
  using PathGesture::PathGesture;

 private:
  // The finger is down from the start and stays down, with no press or release.
  void DefineAnimation() override { Animate("Tap_Down_Idle"); }
  void CreateTweens() override;
};

// Presses, drags and lets go.
class DragNDrop : public PathGesture<DragNDrop> {
 public:
  using PathGesture::PathGesture;

  void Pause() override;

 private:
  void DefineAnimation() override { _finger->SetAnimation("Tap_Down", "Tap_Down_Idle", false); }
  void CreateTweens() override;
  void PressAgain();
};

}  // namespace QEL_Tutorials
