/*
 * Supplies flying icons from a pool, where being inactive is what marks an icon as free. New icons
 * are set up with the counter's sorting, parent and scale, and switched off until they are handed
 * out.
 */
#include "gameflow/currencies/resource_item.h"

#include "engine/ui/canvas.h"

namespace GameResources {

REGISTER(ResourceItemParams);
REGISTER(ResourceItem);
REGISTER(ResourceItemFactory);

void ResourceItem::Initialize(const ResourceItemParams& params) {
  if (_canvas) {
    _canvas->sorting_layer = params._layerName;
    _canvas->order = params._orderCanvas;
  }
  if (_sortingGroup) {
    _sortingGroup->sorting_layer = params._layerName;
    _sortingGroup->order = params._orderSortingGroup;
  }
  GetNode()->SetParent(params._parent, Keep::LocalPose);
  GetNode()->SetLocalScale(params._localScale);
  GetNode()->Deactivate();
}

Ref<ResourceItem> ResourceItemFactory::GetItem() {
  const Ref<ResourceItem> item = _pool.GetObject(CustomComponents::PoolObjectState::NotActive);
  item->GetNode()->Activate();
  return item;
}

void ResourceItemFactory::SetTemplate(Ref<ResourceItem> itemTemplate) {
  _template = itemTemplate;
  _params = Get<ResourceItemParams>();
  // The pool starts with no icons and makes them on demand. The parameters are fetched first
  // because setting up each icon dereferences them.
  _pool = {_template, 0, [this](Ref<ResourceItem> item) { item->Initialize(*_params); }};
  _pool.SetAutoCreation(true);
}

}  // namespace GameResources
