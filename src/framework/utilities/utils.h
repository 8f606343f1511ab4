// Small tools for everyone: random picks, enum names, lists as text, stored times, and reports of caught failures.
#pragma once

#include <set>

#include "engine/platform/platform.h"
#include "framework/core/catched_exception.h"

namespace engine {
class AlphaGroup;
class ClipPlayer;
}  // namespace engine

namespace QEL {

struct Utils {
  // --- Chance
  // Draws one number for each item, unless there is only one.
  template <class Items>
  static void ShuffleThis(Items& items) {
    if (std::size(items) < 2) return;
    for (int left = int(std::size(items)); left > 0; --left) std::swap(items[left - 1], items[Random::Int(0, left)]);
  }
  template <class Items>
  static Items Shuffle(Items& items, bool create_copy = false) {
    Items shuffled = items;
    ShuffleThis(shuffled);
    if (!create_copy) items = shuffled;
    return shuffled;
  }
  template <class Items>
  static decltype(auto) GetRandomElement(Items& items) {
    return Random::Pick(items);
  }
  // The first match from a random place on. When nothing matches it is that place, so check the item.
  template <class Items, class Predicate>
  static int GetRandomIndex(const Items& items, Predicate predicate) {
    const int count = int(std::size(items));
    if (count == 0) throw std::out_of_range("Get Random Element from empty list");
    const int start = Random::Int(0, count);
    for (int step = 0; step < count; ++step) {
      if (predicate(items[(start + step) % count])) return (start + step) % count;
    }
    return start;
  }
  template <std::ranges::range Items, class Predicate>
  static decltype(auto) GetRandomElement(Items& items, Predicate predicate) {
    return items[GetRandomIndex(items, predicate)];
  }
  // What `find` gives for the first child, from a random one on, for which it gives anything.
  template <class Find>
  static auto GetRandomElement(Ref<Node> container, Find find) {
    decltype(find(container)) found{};
    const std::vector<Ref<Node>> children = container->Children();
    if (!children.empty()) GetRandomIndex(children, [&](const Ref<Node>& child) { return bool(found = find(child)); });
    return found;
  }
  template <NamedEnum E>
  static E GetRandomEnum() {
    return E(Random::Pick(NamesOf<E>().Entries()).value);
  }
  static bool RandomBool() { return Random::Float() > 0.5f; }

  // --- Lists
  template <class T>
  static std::vector<T> CopyAndAddToEnd(std::vector<T> items, T element) {
    items.push_back(std::move(element));
    return items;
  }
  template <class T>
  static std::vector<T> CopyAndRemoveAt(std::vector<T> items, int index) {
    if (index >= 0 && index < std::ssize(items)) items.erase(items.begin() + index);
    return items;
  }
  template <class Items>
  static auto CopyList(const Items& items) {
    return std::vector(std::begin(items), std::end(items));
  }
  template <class Items>
  static auto CopyArray(const Items& items) {
    return CopyList(items);
  }
  template <NamedEnum E>
  static void Add(std::set<std::string>& list, E value) {
    list.insert(NameOf(value));
  }

  // --- Texts
  // By name, ignoring case, or by number.
  template <NamedEnum E>
  static E ToEnum(std::string_view value, E defaultValue = E()) {
    return E(EnumValue(NamesOf<E>(), value).value_or(int(defaultValue)));
  }
  // A line for each item, behind its index or, in a map, its key.
  template <class Items>
  static std::string EnumerableToString(const Items& items) {
    std::string text;
    for (int index = 0; const auto& item : items) {
      if constexpr (requires { typename Items::mapped_type; }) {
        text += fmt::format("{}:\t{}\n", item.first, item.second);
      } else {
        text += fmt::format("{}:\t{}\n", index++, item);
      }
    }
    return text;
  }
  template <class Items>
  static std::string ConvertToString(const Items& items) {
    return fmt::format("Length = {}\n{}", std::size(items), EnumerableToString(items));
  }
  // Deletes numeric character references; it does not decode them.
  static std::string UnencodeHtml(std::string text);
  static std::string Md5Sum(std::string_view strToEncrypt);

  // --- Stored settings
  static std::string GetUID();
  static void SetCurrentTimeToPref(std::string_view prefKey);
  // `defVal` when no time is stored under the key.
  static bool HasTimePassed(std::string_view prefKey, int days, bool defVal) {
    return HasTimePassed(prefKey, days * kSecondsPerDay, defVal);
  }
  static bool HasTimePassed(std::string_view prefKey, double delay_seconds, bool defVal);

  // --- The screen and movement
  // Where the main camera's aspect lies between the two, from 0 to 1.
  static float GetAspectDelta(float min_aspect, float max_aspect);
  // The speed at which the way takes `duration`.
  template <class Value>
  static float CalcMultiplier(const Value& current, const Value& target, float duration) {
    return duration == 0 ? 0 : glm::distance(current, target) / duration;
  }
  // In real time. With `toggle_object` the group's node is on only while it can be seen.
  static Routine FadeAction(Ref<AlphaGroup> group, float target, float duration, Callback<> callback = {},
                            bool toggle_object = false);
  static float GetClipLength(Ref<ClipPlayer> animator, std::string_view clipName);

  // --- The application
  static constexpr bool isEditor = false;
  static PlatformKind GetTargetPlatform() { return Platform::Kind(); }
  static std::string GetApplicationBundle();
  static void LogException(const std::exception& e, std::string_view prefix) { CatchedException::Log(prefix, e); }

 private:
  static std::optional<int> EnumValue(const EnumNames& names, std::string_view text);
};

}  // namespace QEL
