// Small roles that things in several games play.
#pragma once

#include "engine/prelude.h"

namespace Game::Scripts::Interfaces {

// Lets a trigger ask any collider whom it belongs to.
template <class T>
struct IIdentifier {
  virtual ~IIdentifier() = default;
  virtual T Identifier() const = 0;
};

// Something that shows whether it is chosen: lit, tinted, opened.
struct ISelectable {
  virtual ~ISelectable() = default;
  virtual void Select() = 0;
  virtual void DeSelect() = 0;
};

struct IPositionGetter {
  virtual ~IPositionGetter() = default;
  virtual Vec3 Position() const = 0;
};

struct IMultiplierProvider {
  virtual ~IMultiplierProvider() = default;
  virtual float Multiplier() const = 0;
};

struct ICollector {
  virtual ~ICollector() = default;
  virtual int TotalCount() const = 0;

  Event<int, Vec3> OnCollected;  // how many, and where
};

template <class T>
struct ICollectorOf : ICollector {
  virtual void Collect(Ref<T> item) = 0;
};

}  // namespace Game::Scripts::Interfaces
