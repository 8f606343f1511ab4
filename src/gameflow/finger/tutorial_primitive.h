// What all gestures share: a hand animation, and a tween that gives it its timing. A gesture is a value, which is set
// up with the fluent setters and then handed to a FingerTutorial.
#pragma once

#include "gameflow/finger/finger.h"

namespace QEL_Tutorials {

class ITutorialPrimitive : public Object {
 public:
  void Play();  // always from its start
  virtual void Kill() { _tween.Kill(); }
  virtual void Pause() { _finger->Pause(); }
  void Complete();
  void SetFinger(Ref<Finger> finger) { _finger = finger; }

  void _OnComplete(Callback<> action) { _onCompleteCallbacks.Add(action); }
  void _OnUpdate(Callback<> action) { _onUpdateCallbacks.Add(action); }

 protected:
  virtual void DefineAnimation() = 0;
  virtual void CreateTweens() = 0;
  virtual std::vector<Place> Places() const = 0;  // where the gesture points

  // Gives a tween the gesture's actions, loops and delay, and makes it the current one.
  void Run(const Tween& tween);
  void Animate(std::string_view name) const { _finger->SetAnimation(name, "", true); }

  Event<> _onStartCallbacks, _onCompleteCallbacks, _onStepCompleteCallbacks, _onPauseCallbacks, _onUpdateCallbacks,
      _onWaypointChangeCallbacks;
  int _loops = 1;
  Loop _loopType = Loop::Restart;
  float _duration = 1, _delay = 0;
  Ease _ease = Ease::Linear;
  bool _speedBased = false, _unscaledTime = false;
  Ref<Finger> _finger;
  bool _isParentAvaliable = false;
  Ref<Node> _parent;
  Tween _tween;

 private:
  void Update();
};

// T is the gesture's own class.
template <class T>
class TutorialPrimitiveBase : public ITutorialPrimitive {
 public:
  T& OnStart(Callback<> action) { return With(_onStartCallbacks, action); }
  T& OnComplete(Callback<> action) { return With(_onCompleteCallbacks, action); }
  T& OnPause(Callback<> action) { return With(_onPauseCallbacks, action); }
  T& OnStepComplete(Callback<> action) { return With(_onStepCompleteCallbacks, action); }  // after each loop
  T& OnUpdate(Callback<> action) { return With(_onUpdateCallbacks, action); }
  T& OnWayPointChange(Callback<> action) { return With(_onWaypointChangeCallbacks, action); }

  T& SetDelay(float seconds) { return Set(_delay, seconds); }
  T& SetLoops(int cycles, Loop loopType = Loop::Restart) { return Set(_loops, cycles).Set(_loopType, loopType); }
  T& SetSpeedBase(bool speedBased) { return Set(_speedBased, speedBased); }
  T& SetEase(Ease ease) { return Set(_ease, ease); }
  T& SetUpdate(bool unscaledTime) { return Set(_unscaledTime, unscaledTime); }
  // Keeps the finger on a moving thing, if the gesture stays in one place.
  T& SetParent(Ref<Node> parent) { return Set(_parent, parent); }

 protected:
  template <class Value>
  T& Set(Value& field, Value value) {
    field = value;
    return static_cast<T&>(*this);
  }

 private:
  T& With(Event<>& actions, const Callback<>& action) {
    actions.Add(action);
    return static_cast<T&>(*this);
  }
};

}  // namespace QEL_Tutorials
