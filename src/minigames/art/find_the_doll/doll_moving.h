// The dolls of the crowd stroll: from stay point to stay point, resting at each, and when one passes a spot (a bench,
// the talking corner, the mirror) she takes her place there for a while. Walks are timed by their width alone.
#pragma once

#include "engine/physics/contact.h"
#include "engine/prelude.h"

namespace engine {
class Skeleton;
}

namespace ArtClub::FindTheDoll {

class DollAnimation;
class DollClickHandler;
class DollController;
class DollSkinSetter;
class TriggerObject;

NAMED_ENUM(Animation, None, Walk, Talk, Sit, Posing, Stay, No);

// The skeleton's animation names for each kind; the kinds with a list take one at random.
class DollAnimationBase : public DataAsset {
 public:
  AUTHORED(DollAnimationBase, DataAsset, _walk, _talk, _sit, _posing, _stay, _no);

  const std::string& GetWalkAnimation() const { return _walk; }
  const std::string& GetSitAnimation() const { return _sit; }
  const std::string& GetNoAnimation() const { return _no; }
  std::string GetTalkAnimation() const { return Any(_talk); }
  std::string GetPosingAnimation() const { return Any(_posing); }
  std::string GetStayAnimation() const { return Any(_stay); }

 private:
  static std::string Any(const std::vector<std::string>& names) { return names.empty() ? "" : Random::Pick(names); }

  std::string _walk, _sit, _no;
  std::vector<std::string> _talk, _posing, _stay;
};

class DollFlipper : public Component {
 public:
  AUTHORED(DollFlipper, Component);

  // She is drawn facing left; flipped, she faces right.
  void Flip(bool flipped);
  bool isFlipped() const { return _isFlipped; }

 private:
  bool _isFlipped = false;
};

struct StayPoint {
  RECORD(Position, Reserved);

  Ref<Node> Position;
  bool Reserved = false;
};

// The places where dolls rest, shared by the whole crowd.
class StayPoints : public Component {
 public:
  AUTHORED(StayPoints, Component, parent, _points);

  // The first one that nobody has reserved; when all are, any one.
  StayPoint* GetFreePosition();
  // Builds the list from the children of `parent`, shuffled.
  void CollectPoint();
  void ShuffleArray();
  std::vector<StayPoint>& Points() { return _points; }

 private:
  Ref<Node> parent;
  std::vector<StayPoint> _points;
};

class DollMoving : public Component {
 public:
  AUTHORED(DollMoving, Component, _dollAnimation, _flipper, _secToResetMove, _perSpeed);

  void StartRandomMove();
  void StopRandomMoving();
  void KillMoving() { _moveRoutine.Kill(); }
  void XFlip(bool flipped) { _flipper->Flip(flipped); }
  void SetPointsList(Ref<StayPoints> points) { _stayPointsList = points; }
  void MoveToPosition(StayPoint& point, Callback<> action);
  // Returns the seconds the walk takes: its width over the speed.
  float MoveToPosition(Vec3 point, Callback<> action, bool reserve);
  float MoveToPositionLocal(Vec3 point, Callback<> action);
  float FixedSpeed(float distance) const { return distance / _perSpeed; }

  bool InMove() const { return _inMove; }
  float Speed() const { return _perSpeed; }
  bool InTriggerObject = false;

 private:
  friend class DollAnimation;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override { ReleasePoint(); }
  void InFinalPosition();
  void ReleasePoint();

  Ref<DollAnimation> _dollAnimation;
  Ref<DollFlipper> _flipper;
  float _secToResetMove = 2;
  float _perSpeed = 1.25f;  // at the first frame, a speed of its own from here up to 2

  Ref<StayPoints> _stayPointsList;
  float _timeToNextMove = 0;
  Tween _moveRoutine, _release;
  int _reservedPoint = -1;  // in the shared list, until the rest after the walk to it is over
  bool _inMove = false;
};

class DollAnimation : public Component {
 public:
  AUTHORED(DollAnimation, Component, animationBase, _skeletonAnimation, _dollMoving);

  void SetAnimate(Animation animation, bool loop);
  // A found doll poses and walks on, unless she is sitting: then she stays seated.
  void SetClickAnimation();
  void SetWrongAnimate() { SetAnimate(Animation::No, false); }
  Animation Current() const { return _currentAnimation; }

 private:
  void StopWalk();

  Asset<DollAnimationBase> animationBase;
  Ref<Skeleton> _skeletonAnimation;
  Ref<DollMoving> _dollMoving;
  Animation _currentAnimation = Animation::Stay;
  Tween _walkOn;
};

// The root of a doll of the crowd.
class DollController : public Component {
 public:
  AUTHORED(DollController, Component, _dollSkinSetter, _dollMoving, _dollAnimation, _dollClickHandler);

  Ref<ArtClub::FindTheDoll::DollSkinSetter> DollSkinSetter() const { return _dollSkinSetter; }
  Ref<ArtClub::FindTheDoll::DollMoving> DollMoving() const { return _dollMoving; }
  Ref<ArtClub::FindTheDoll::DollClickHandler> DollClickHandler() const { return _dollClickHandler; }

  // A spot asks her in. False when another spot has her already.
  bool TriggerObject(Ref<Node> parent, Animation animation, Ref<ArtClub::FindTheDoll::TriggerObject> spot, bool flip);
  void FinishTriggered(Ref<Node> afterPosition);
  bool InTriggerAnimation() const { return _inTriggerAnimation; }

 private:
  void OnCreated() override { _parent = GetNode()->Parent(); }
  void OnDestroyed() override;

  Ref<ArtClub::FindTheDoll::DollSkinSetter> _dollSkinSetter;
  Ref<ArtClub::FindTheDoll::DollMoving> _dollMoving;
  Ref<DollAnimation> _dollAnimation;
  Ref<ArtClub::FindTheDoll::DollClickHandler> _dollClickHandler;

  Ref<Node> _parent;
  Ref<ArtClub::FindTheDoll::TriggerObject> _triggerObject;
  bool _inTriggerAnimation = false;
  Tween _targetObjectRoutine, _finishTargetObjectRoutine;
};

// A place in the park where a passing doll sits, talks or poses for `_timeAction` seconds.
class TriggerObject : public Component, public ContactListener {
 public:
  AUTHORED(TriggerObject, Component, _dollPosition, _afterAnimate, _timeAction, _xFlip, _animation);

  void StopAnimate();
  Vec3 NearPosition() const { return _afterAnimate->Position(); }
  bool IsReserved() const { return _reserved; }
  Ref<DollController> Doll() const { return _doll; }
  // The doll that it had has gone: the place is free at once.
  void Forget(const DollController& doll);

 private:
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnFrame() override;

  Ref<Node> _dollPosition, _afterAnimate;
  float _timeAction = 5;
  bool _xFlip = false;
  Animation _animation = Animation::Sit;

  bool _reserved = false;
  Ref<DollController> _doll;
  float _timeInAnimate = 0;
  Tween _free;
};

}  // namespace ArtClub::FindTheDoll
