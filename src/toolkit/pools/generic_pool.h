// Pools to which things are given back: the free ones wait in a queue for each template that they were made from.
#pragma once

#include <deque>

#include "toolkit/patterns/mono_singleton.h"

namespace Additions::Pool {

class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  virtual int PreloadCount() const = 0;
  virtual Ref<IPoolObject> Origin() const = 0;
  virtual Ref<IPoolObject> LoadObject(Ref<IPoolObject> origin) = 0;
  virtual void OnPop() = 0;
  virtual void OnPush() = 0;
};

// TA is the pool's own class.
template <class T, class TA>
class GenericPool : public Extensions::MonoSingleton<TA> {
 public:
  // Fills the queue up to `targetCount`, or without one to the origin's own count.
  void Preload(Ref<T> origin, int targetCount = 0) {
    if (!origin) return Log::Warning("Empty Pool Object On Preload");
    if (targetCount <= 0) targetCount = origin->PreloadCount();
    while (std::ssize(_entries[origin]) < targetCount) InitObj(_entries[origin].emplace_back(Load(origin)));
  }

  virtual Ref<T> Pop(Ref<T> origin) {
    std::deque<Ref<T>>& queue = _entries[origin];
    std::erase(queue, nullptr);
    if (queue.empty()) queue.push_back(Load(origin));
    const Ref<T> obj = queue.front();
    queue.pop_front();
    obj->OnPop();
    return obj;
  }

  virtual void Push(Ref<T> obj) {
    obj->OnPush();
    _entries[obj->Origin().template As<T>()].push_back(obj);
  }

 protected:
  virtual void InitObj(Ref<T>) {}

 private:
  static Ref<T> Load(Ref<T> origin) { return origin->LoadObject(origin).template As<T>(); }

  std::map<Ref<T>, std::deque<Ref<T>>> _entries;
};

// Keeps its free components below its own node.
template <class T, class TA>
class TransformPool : public GenericPool<T, TA> {
 public:
  Ref<T> Pop(Ref<T> origin) override { return Pop(origin, {}); }
  Ref<T> Pop(Ref<T> origin, Ref<Node> parent) {
    const Ref<T> obj = GenericPool<T, TA>::Pop(origin);
    obj->GetNode()->SetParent(parent);
    obj->GetNode()->Activate();
    return obj;
  }
  void Push(Ref<T> obj) override {
    GenericPool<T, TA>::Push(obj);
    InitObj(obj);
  }

 protected:
  void InitObj(Ref<T> obj) override { obj->GetNode()->SetParent(this->GetNode()); }
};

// Hands out a fixed set in turn, whether or not they have come back.
template <class T>
class EntityHolder : public Component {
 public:
  AUTHORED_TEMPLATE(Component, entities);

  Ref<T> Pop() {
    const Ref<T> entity = entities.at(_next);
    _next = (_next + 1) % entities.size();
    entity->GetNode()->Activate();
    entity->GetNode()->SetParent({});
    PopInternal(entity);
    return entity;
  }
  virtual void Push(Ref<T> entity) {
    entity->GetNode()->Deactivate();
    entity->GetNode()->SetParent(GetNode());
  }

 protected:
  virtual void PopInternal(Ref<T>) {}

  std::vector<Ref<T>> entities;

 private:
  size_t _next = 0;
};

// Active while it is out of its pool.
class ComponentPoolObject : public Component, public IPoolObject {
 public:
  AUTHORED(ComponentPoolObject, Component, preloadCount);

  int PreloadCount() const override { return preloadCount; }
  Ref<IPoolObject> Origin() const override { return _origin; }
  Ref<IPoolObject> LoadObject(Ref<IPoolObject> origin) override;
  void OnPop() override { GetNode()->Activate(); }
  void OnPush() override { GetNode()->Deactivate(); }
  virtual void Push() = 0;  // back into its pool

 private:
  int preloadCount = 10;
  Ref<IPoolObject> _origin;
};

// Gives the pool object on its node back, that long after each enabling.
class PushOverLifetimeComponent : public Component {
 public:
  AUTHORED(PushOverLifetimeComponent, Component, lifeTime);

 private:
  void OnEnabled() override { RestartRoutine(_wait, PushLater()); }
  Routine PushLater();

  float lifeTime = 0;
  RoutineHandle _wait;
};

}  // namespace Additions::Pool
