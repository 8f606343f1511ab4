/*
 * Ties a label to one currency's count, either following its change events or waiting for explicit
 * updates.
 */
#include "gameflow/currencies/resource_view.h"

#include "engine/ui/label.h"

namespace GameResources {

REGISTER(ResourceView);

void ResourceView::SetType(ResourceType type) {
  _resourceType = type;
  // Without this, the former currency would go on writing its count into the label, and choosing
  // the same type twice would subscribe twice.
  if (_resource) _resource->OnCountUpdate.Remove(this);
  _resource = ResourceSystem::GetResource(type);
  _resource->OnCountUpdate.Add(this, [this](int, int newCount) {
    if (_updateTextByEvent) SetTextCount(newCount);
  });
}

void ResourceView::SetTextCount(int count) {
  _textCount = count;
  _text->text = std::to_string(count);
}

void ResourceView::OnCreated() {
  // The type goes first, since a forced update reads the resource it fetches.
  SetType(_resourceType);
  OnForceUpdateAll.Add(this, &ResourceView::ForceUpdateTextCount);
  if (_isUpdateOnAwake) ForceUpdateTextCount();
}

void ResourceView::OnFirstFrame() {
  if (_isUpdateOnStart) ForceUpdateTextCount();
}

}  // namespace GameResources
