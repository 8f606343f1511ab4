// Picking from, shuffling and stepping through lists. Every result is a list of its own, made at once.
#pragma once

#include "engine/prelude.h"

namespace EnumerableExtensions {

// `action` takes an element, or an element and its index.
template <class T, class Action>
void ForEach(const std::vector<T>& items, Action action) {
  for (int i = 0; i < std::ssize(items); ++i) {
    if constexpr (std::is_invocable_v<Action, T, int>) {
      action(items[i], i);
    } else {
      action(items[i]);
    }
  }
}

template <class T>
std::vector<T> Randomize(std::vector<T> items) {
  Random::Shuffle(items);
  return items;
}

// The default value when there is nothing to pick.
template <class T>
T GetRandomElement(const std::vector<T>& items) {
  return items.empty() ? T() : Random::Pick(items);
}

// From distinct positions. Throws when there are too few.
template <class T>
std::vector<T> GetRandom(const std::vector<T>& items, int count) {
  if (count > std::ssize(items)) throw std::out_of_range("too few to pick from");
  std::vector<T> picked = Randomize(items);
  picked.erase(picked.begin() + std::max(count, 0), picked.end());
  return picked;
}

// Each element is `factor` times as likely as the one before.
template <class T>
T GetRandomWithReduceFactor(const std::vector<T>& items, float factor) {
  std::vector<float> weights{1};
  while (weights.size() < items.size()) weights.push_back(weights.back() * factor);
  float left = Random::Float(0, std::reduce(weights.begin(), weights.end()));
  for (size_t i = 0; i < items.size(); ++i) {
    if ((left -= weights[i]) <= 0) return items[i];
  }
  return GetRandomElement(items);
}

// Moves `index` on by one, back to 0 after the last, and gives that element.
template <class T>
const T& GetNext(const std::vector<T>& items, int& index) {
  if (++index == std::ssize(items)) index = 0;
  return items.at(index);
}

// Round the ends. From a stranger it steps to the first or the last.
template <class T>
const T& GetNextOrPrevious(const std::vector<T>& items, const T& current, bool getNext) {
  const size_t count = items.size(), index = std::ranges::find(items, current) - items.begin();
  if (index == count) return items.at(getNext ? 0 : count - 1);
  return items[(index + (getNext ? 1 : count - 1)) % count];
}

template <class T>
const T& GetNextOrFirst(const std::vector<T>& items, const T& current) {
  return GetNextOrPrevious(items, current, true);
}

template <class T>
std::vector<T> TakeLast(const std::vector<T>& items, int number) {
  return {items.end() - Clamp<ptrdiff_t>(number, 0, std::ssize(items)), items.end()};
}

// The T beside each hit's collider, where there is one.
template <class T, class Hit>
std::vector<Ref<T>> CastToComponent(const std::vector<Hit>& hits) {
  std::vector<Ref<T>> components;
  for (const Hit& hit : hits) {
    if (const Ref<T> component = hit.collider->template Get<T>()) components.push_back(component);
  }
  return components;
}

}  // namespace EnumerableExtensions

namespace Additions::Extensions {

namespace ListExtensions {
std::vector<Vec3> Positions(const std::vector<Ref<Node>>& nodes);
std::vector<Vec3> LocalPositions(const std::vector<Ref<Node>>& nodes);
}  // namespace ListExtensions

namespace DataExtensions {
using engine::ToJson;

template <class T>
T ToDeserialized(std::string_view json) {
  return FromJson<T>(json);
}
}  // namespace DataExtensions

}  // namespace Additions::Extensions
