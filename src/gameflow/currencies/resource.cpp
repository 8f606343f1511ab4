/*
 * Keeps each currency's count, its previous count and a change id in the settings, and reports
 * changes to listeners. An object loads its stored values on construction and writes them straight
 * back, so the keys exist from then on.
 */
#include "gameflow/currencies/resource.h"

#include "engine/platform/settings.h"
#include "toolkit/patterns/guid.h"

namespace GameResources {

constexpr int kStartCount = 100;

Resource::Resource(int count, ResourceType resourceType) : _resourceType(resourceType), _count(count) {
  LoadCountFromPrefs();
  SaveCountToPrefs();
}

// Fields and settings are updated before the event, so a listener that reads the count gets the
// new one. Setting an equal value still makes a new id and fires the event.
void Resource::ChangeCountValue(int value) {
  const int previous = std::exchange(_count, value);
  _prevCount = previous;
  _guid = NewGuid();
  SaveCountToPrefs();
  OnCountUpdate(previous, value);
}

void Resource::LoadCountFromPrefs() {
  _count = Settings::GetInt(CountKey(), _count);
  _prevCount = Settings::GetInt(PrevCountKey(), _prevCount);
  _guid = Settings::GetText(GuidKey());
  if (!IsGuid(_guid)) _guid = kEmptyGuid;
}

void Resource::SaveCountToPrefs() const {
  Settings::SetInt(CountKey(), _count);
  Settings::SetInt(PrevCountKey(), _prevCount);
  Settings::SetText(GuidKey(), _guid);
  Settings::Flush();
}

std::shared_ptr<Resource> ResourceSystem::GetResource(ResourceType resourceType) {
  static const std::array _resources{std::make_shared<Resource>(kStartCount, ResourceType::Diamonds),
                                     std::make_shared<Resource>(0, ResourceType::Snowflake)};
  for (const std::shared_ptr<Resource>& resource : _resources) {
    if (resource->Type() == resourceType) return resource;
  }
  // Listeners on this object hear only changes made through it, not those made through another
  // object of the same kind.
  return std::make_shared<Resource>(kStartCount, resourceType);
}

}  // namespace GameResources
