// The two kinds of exercise target: a picture to tap while its ring drains, and one to drag along a path in time.
#pragma once

#include "engine/input/finger_events.h"
#include "engine/render/line.h"
#include "engine/render/sprite.h"
#include "minigames/sport/gymnastics/apparatus.h"
#include "toolkit/splines/spline.h"

namespace Game::SportClub::Gymnastics {

struct IParticleSetter {
  virtual ~IParticleSetter() = default;

  Event<Vec3> CanClick, FailClick;
  Event<Vec3, int /*hearts*/> SuccessfulClick;
};

class ExerciseTarget : public Component, public IParticleSetter {
 public:
  AUTHORED(ExerciseTarget, Component);

  // Takes it away before its time.
  virtual void Withdraw() { GetNode()->Deactivate(); }

 protected:
  void Succeed(int hearts);
  void Fail();
};

class ClickItem : public ExerciseTarget, public ColliderPressListener {
 public:
  AUTHORED(ClickItem, ExerciseTarget, _circle, _activeSprite, _scaleTime, _waitForClickTime, _scaleTo);

  void Initialize(Asset<Picture> active, Asset<Picture> defaultSprite);
  void Withdraw() override { _canTap ? Fail() : ExerciseTarget::Withdraw(); }
  void OnColliderPressed() override { _canTap ? Succeed(1) : Fail(); }

 private:
  void OnFirstFrame() override { StartRoutine(ClickStartLogic()); }
  Routine ClickStartLogic();

  Ref<Image> _circle;
  Ref<Sprite> _activeSprite;
  float _scaleTime = 0, _waitForClickTime = 3;
  Vec2 _scaleTo{1};
  bool _canTap = false;
};

// The handle of a drag target. It keeps to the point of its path that is nearest to the finger.
class StartDragPoint : public Component {
 public:
  AUTHORED(StartDragPoint, Component, _lineRenderer, _cubicBezierSpline, _pointsNumber, _timeIndicator, _duration);

  void ApplyPathOnLineRenderer(Ref<Node> final);
  void Begin() { StartRoutine(RunOutOfTime()); }

  Event<> Complete, Fail;

 private:
  void OnFrame() override;
  Routine RunOutOfTime();
  void Grab(bool held);

  Ref<Line> _lineRenderer;
  Ref<CubicBezierSpline> _cubicBezierSpline;
  int _pointsNumber = 100;
  Ref<Image> _timeIndicator;
  float _duration = 5;
  std::vector<Vec3> _pathPoints;
  bool _canDrag = false;
};

// Blinks while it is enabled.
class Arrow : public Component {
 public:
  AUTHORED(Arrow, Component, _spriteRenderer, _highlight, _default, _highlightDuration);

 private:
  void OnEnabled() override { RestartRoutine(_blinking, Blink()); }
  Routine Blink();

  Ref<Sprite> _spriteRenderer;
  Asset<Picture> _highlight, _default;
  float _highlightDuration = 0.5f;
  RoutineHandle _blinking;
};

class ArrowHandler : public Component {
 public:
  AUTHORED(ArrowHandler, Component, _arrows);

  void Initialize(Vec3 finish);  // lays them evenly from here to there

 private:
  std::vector<Ref<Arrow>> _arrows;  // at least two
};

class DragItem : public ExerciseTarget {
 public:
  AUTHORED(DragItem, ExerciseTarget, _arrowHandler, _startdragPoint, _startItem, _finalItem);

  void Initialize(Asset<Picture> active) { _startItem->picture = std::move(active); }
  void SetFinalPosition(Ref<Node> finalPosition);

 private:
  Ref<ArrowHandler> _arrowHandler;
  Ref<StartDragPoint> _startdragPoint;
  Ref<Sprite> _startItem, _finalItem;
};

}  // namespace Game::SportClub::Gymnastics
