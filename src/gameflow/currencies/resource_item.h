// The icons that fly to and from a currency counter, and their pool.
#pragma once

#include "engine/prelude.h"
#include "engine/render/sorting.h"
#include "toolkit/pools/pool.h"

namespace engine {
class Canvas;
}

namespace GameResources {

// Where one counter's icons go, and how they sort.
class ResourceItemParams : public Component {
 public:
  AUTHORED(ResourceItemParams, Component, _layerName, _orderCanvas, _orderSortingGroup, _parent, _localScale);

 private:
  friend class ResourceItem;

  SortingLayer _layerName = SortingLayer::UI;
  int _orderCanvas = 0, _orderSortingGroup = 0;
  Ref<Node> _parent;
  Vec3 _localScale{1};
};

class ResourceItem : public Component {
 public:
  AUTHORED(ResourceItem, Component, _canvas, _sortingGroup);

  void Initialize(const ResourceItemParams& params);

 private:
  Ref<Canvas> _canvas;  // an icon has the one or the other
  Ref<SortGroup> _sortingGroup;
};

class ResourceItemFactory : public Component {
 public:
  AUTHORED(ResourceItemFactory, Component, _template);

  // An active icon; deactivating it gives it back.
  Ref<ResourceItem> GetItem();
  void SetTemplate(Ref<ResourceItem> itemTemplate);

 private:
  void OnCreated() override { SetTemplate(_template); }

  Ref<ResourceItem> _template;
  Ref<ResourceItemParams> _params;
  CustomComponents::Pool<ResourceItem> _pool;
};

}  // namespace GameResources
