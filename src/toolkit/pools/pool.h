// Copies of templates, of which those are in use that pass a test: by default, that their node is active.
#pragma once

#include "engine/prelude.h"

namespace CustomComponents {

// Keeps all copies in one list and asks the condition about each of them on every request, so
// nothing is handed back: a copy is free again once the condition turns false for it. Both getters
// go through Select, which can also grow the list. Growth reuses the templates and the creation
// action that InstantiateObjects stored.
enum class PoolObjectState { Active, NotActive, All };

template <class T>
class Pool {
 public:
  using Action = std::function<void(Ref<T>)>;

  Pool() = default;
  Pool(Ref<T> original, int number, Action action = {}) { InstantiateObjects(original, number, std::move(action)); }

  // `action` is run on each new copy, later ones too.
  Pool& InstantiateObjects(Ref<T> original, int number, Action action = {}) {
    _originalObject = original;
    _actionCreation = std::move(action);
    for (int i = 0; i < number; ++i) AddCopy(original);
    return *this;
  }
  // Two templates and a number of 3 give three copies of the first, then three of the second. The
  // single-template overload leaves _originalObject at the last one, so GetObject grows from that,
  // while GetObjects grows by one copy of each.
  Pool& InstantiateObjects(std::vector<Ref<T>> originals, int number, const Action& action = {}) {
    _originalObjects = std::move(originals);
    for (const Ref<T>& original : _originalObjects) InstantiateObjects(original, number, action);
    return *this;
  }
  Pool& SetActiveObjectCondition(std::function<bool(Ref<T>)> predicate) {
    _activeObjectCondition = std::move(predicate);
    return *this;
  }
  // Whether it grows when a free one is asked for and there is none.
  Pool& SetAutoCreation(bool value) {
    _autoCreation = value;
    return *this;
  }

  Ref<T> GetObject(PoolObjectState state) {
    // The first match may come from any template, since the list does not record which one a copy
    // was made from.
    const std::vector<Ref<T>> found = Select(state, {_originalObject});
    return found.empty() ? nullptr : found.front();
  }
  std::vector<Ref<T>> GetObjects(PoolObjectState state) {
    return Select(state, _originalObjects.empty() ? std::vector{_originalObject} : _originalObjects);
  }

 private:
  void AddCopy(Ref<T> original) {
    const Ref<T> copy = MakeCopy(original);
    if (_actionCreation) _actionCreation(copy);
    _objects.push_back(copy);
  }

  std::vector<Ref<T>> Select(PoolObjectState state, const std::vector<Ref<T>>& growFrom) {
    std::vector<Ref<T>> found;
    for (const Ref<T>& each : _objects) {
      if (each && (state == PoolObjectState::All || _activeObjectCondition(each) == (state == PoolObjectState::Active)))
        found.push_back(each);
    }
    // Only a search for free copies grows the list; asking for active ones or for all never does.
    if (!found.empty() || state != PoolObjectState::NotActive || !_autoCreation || growFrom.empty()) return found;
    for (const Ref<T>& original : growFrom) {
      if (original) AddCopy(original);
    }
    // The empty list of templates ends the recursion after one growth. If the new copies do not
    // pass as free either, the result is empty instead of an endless loop.
    return Select(state, {});
  }

  std::vector<Ref<T>> _objects;
  bool _autoCreation = false;
  Ref<T> _originalObject;
  std::vector<Ref<T>> _originalObjects;
  std::function<bool(Ref<T>)> _activeObjectCondition = [](Ref<T> each) { return each->GetNode()->IsActive(); };
  Action _actionCreation;
};

}  // namespace CustomComponents
