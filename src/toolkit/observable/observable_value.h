// A value that tells its subscribers when it changes. Its producer hands out one of the narrower views.
#pragma once

#include <cmath>
#include <type_traits>

#include "engine/prelude.h"

namespace Game::Scripts::Observable {

// For readers that ask when they need the value; this view offers no way to hear of changes.
template <class T>
class IReadOnlyValue {
 public:
  virtual ~IReadOnlyValue() = default;
  virtual T Value() const = 0;
};

template <class T>
class IReadOnlyValueWithNotifier : public IReadOnlyValue<T> {
 public:
  virtual Event<T>& OnChanged() = 0;
};

template <class T>
class IReadWriteValue {
 public:
  virtual ~IReadWriteValue() = default;
  virtual T Value() const = 0;
  virtual void SetValue(T value) = 0;
};

template <class T>
class IObservableValue {
 public:
  virtual ~IObservableValue() = default;
  virtual T Value() const = 0;
  virtual void SetValue(T value) = 0;
  virtual Event<T>& OnChanged() = 0;
};

// Two NaNs count as the same value, so setting NaN again tells nobody.
template <class T>
bool IsNotANumber(const T& value) {
  // The check is made at compile time, so types that std::isnan does not take can still be
  // observed.
  if constexpr (std::is_floating_point_v<T>) return std::isnan(value);
  return false;
}

// Both bases declare Value and OnChanged, and one override serves both. Whichever view a holder
// has, it reads the same value and subscribes to the same event. T needs ==, since SetValue
// compares before it stores.
template <class T>
class ObservableValue : public Object, public IObservableValue<T>, public IReadOnlyValueWithNotifier<T> {
 public:
  explicit ObservableValue(T value = {}) : _value(std::move(value)) {}

  T Value() const override { return _value; }
  void SetValue(T value) override {
    if (value == _value || (IsNotANumber(value) && IsNotANumber(_value))) return;
    // Stored before the event is raised, so a subscriber that reads Value() gets the new one. The
    // event is given the parameter, which a nested SetValue does not touch.
    _value = value;
    _changed.Raise(value);
  }
  Event<T>& OnChanged() override { return _changed; }

 private:
  T _value;
  Event<T> _changed;
};

// Limits the value before the base compares it, so going from 1.2 to 1.5 stores 1 both times and
// the second call tells nobody.
class FloatClamped01ObservableValue : public ObservableValue<float> {
 public:
  explicit FloatClamped01ObservableValue(float defaultValue = 0) : ObservableValue(Saturate(defaultValue)) {}
  void SetValue(float value) override { ObservableValue::SetValue(Saturate(value)); }
};

}  // namespace Game::Scripts::Observable
