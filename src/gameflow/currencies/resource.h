// The game's currencies. Whoever pays or spends changes the count first, and then tells the counters where it happened:
//
//   ResourceSystem::GetResource(ResourceType::Diamonds)->Add(5);
//   ResourceViewInteractive::Accrue(5, ResourceType::Diamonds, doll->Position());
#pragma once

#include "engine/prelude.h"

namespace GameResources {

// The names are in stored keys.
NAMED_ENUM(ResourceType, None, Diamonds, Eggs, Sun, Pumpkin, Snowflake);

// One stored count. It is never clamped, and it is on the disk before any listener hears of a change.
class Resource {
 public:
  // `count` applies only when none is stored yet.
  Resource(int count, ResourceType resourceType);

  ResourceType Type() const { return _resourceType; }
  int Count() const { return _count; }
  int PrevCount() const { return _prevCount; }
  const std::string& Guid() const { return _guid; }  // new with every change
  bool IsCanConsume(int price) const { return _count >= price; }

  void ChangeCountValue(int value);
  void SetCount(int value) { ChangeCountValue(value); }
  void Add(int amount) { ChangeCountValue(_count + amount); }

  Event<int /*prevCount*/, int /*newCount*/> OnCountUpdate;

 private:
  static constexpr std::string_view RESOURCE_COUNT_KEY = "ResourceCount-";
  static constexpr std::string_view RESOURCE_PREV_COUNT_KEY = "ResourcePrevCount-";
  static constexpr std::string_view GUID_PREV_KEY = "ResourceGUID-";

  std::string CountKey() const { return fmt::format("{}{}", RESOURCE_COUNT_KEY, _resourceType); }
  std::string PrevCountKey() const { return fmt::format("{}{}", RESOURCE_PREV_COUNT_KEY, _resourceType); }
  std::string GuidKey() const { return fmt::format("{}{}", GUID_PREV_KEY, _resourceType); }
  void LoadCountFromPrefs();
  void SaveCountToPrefs() const;

  ResourceType _resourceType;
  int _count;
  int _prevCount = 0;
  std::string _guid;
};

struct ResourceSystem {
  // Diamonds and snowflakes are shared for the run. Any other kind is a new object each time, over the same keys.
  static std::shared_ptr<Resource> GetResource(ResourceType resourceType);
};

}  // namespace GameResources

using namespace GameResources;
