// A pool that keeps all it ever made, asks a condition which one is free, and a factory when none is.
#pragma once

#include "engine/prelude.h"

namespace Game::Scripts::PoolModule {

// Looks for a free object among those made so far, and turns to the factory when the condition
// names none. PoolSystem owns the list; a condition sees it read-only and picks from it, and a
// factory only makes. Both are passed in on each call and not kept, so one class can play both
// parts by passing itself twice.
template <class T>
class IPool {
 public:
  virtual ~IPool() = default;
  virtual Ref<T> GetObject() = 0;
};

template <class T>
class IGetObjectCondition {
 public:
  virtual ~IGetObjectCondition() = default;
  virtual Ref<T> GetObject(const std::vector<Ref<T>>& objects) = 0;
};

template <class T>
class IObjectFactory {
 public:
  virtual ~IObjectFactory() = default;
  virtual Ref<T> CreateObject() = 0;
};

template <class T>
class PoolSystem {
 public:
  // Either may be null.
  Ref<T> GetObjectOrNull(IGetObjectCondition<T>* condition, IObjectFactory<T>* factory) {
    // Without a condition nothing counts as free, so each call makes a new object; without a
    // factory as well, the result is null.
    if (const Ref<T> free = condition ? condition->GetObject(_objects) : nullptr) return free;
    const Ref<T> made = factory ? factory->CreateObject() : nullptr;
    // Objects are added here and never taken out, so a condition has to cope with entries that
    // have become null.
    if (made) _objects.push_back(made);
    return made;
  }

 private:
  std::vector<Ref<T>> _objects;
};

template <class T>
class ActionGetObjectCondition : public IGetObjectCondition<T> {
 public:
  using Choice = std::function<Ref<T>(const std::vector<Ref<T>>&)>;

  // The callable must not be empty: GetObject calls it untested, and an empty std::function
  // throws.
  explicit ActionGetObjectCondition(Choice getObjectCondition) : _getObjectCondition(std::move(getObjectCondition)) {}
  Ref<T> GetObject(const std::vector<Ref<T>>& objects) override { return _getObjectCondition(objects); }

 private:
  Choice _getObjectCondition;
};

template <class T>
class ActionObjectFactory : public IObjectFactory<T> {
 public:
  // Here too an empty function would throw, but one that returns null is fine, as PoolSystem does
  // not record it.
  explicit ActionObjectFactory(std::function<Ref<T>()> actionFactory) : _actionFactory(std::move(actionFactory)) {}
  Ref<T> CreateObject() override { return _actionFactory(); }

 private:
  std::function<Ref<T>()> _actionFactory;
};

// The first whose own node is switched on.
class ActiveSelfCondition : public IGetObjectCondition<Component> {
 public:
  Ref<Component> GetObject(const std::vector<Ref<Component>>& objects) override {
    const auto found = std::ranges::find_if(
        objects, [](const Ref<Component>& each) { return each && each->GetNode()->IsSelfActive(); });
    return found == objects.end() ? nullptr : *found;
  }
};

}  // namespace Game::Scripts::PoolModule
