// The base of things that move a value towards a target, a step at a time.
#pragma once

template <class T>
class Interpolator {
 public:
  explicit Interpolator(T value) : _current(value), _target(value) {}
  virtual ~Interpolator() = default;

  T Current() const { return _current; }
  T Target() const { return _target; }
  void SetTarget(T target) { _target = target; }
  // Takes one step of that size, and gives the new value.
  virtual T Update(float time) = 0;

 protected:
  T _current, _target;
};
