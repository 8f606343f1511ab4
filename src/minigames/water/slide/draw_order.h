// Who is drawn over whom along the slide: regions that sort their members by position in every frame, and triggers
// that hand a racer from one region to the next.
#pragma once

#include "engine/physics/physics.h"
#include "engine/prelude.h"
#include "engine/render/sorting.h"

namespace Game::WaterClub::WaterSlide::Scripts::inline SortingLayers {

// What the sorting needs to know of a drawn thing: where it is, and a way to read and set its
// order and layer.
struct ILayerSortable {
  virtual ~ILayerSortable() = default;
  virtual Vec3 Position() const = 0;
  virtual int OrderInLayer() const = 0;
  virtual void SetOrderInLayer(int order) = 0;
  virtual engine::SortingLayer SortingLayer() const = 0;
  virtual void SetSortingLayer(engine::SortingLayer layer) = 0;
};
using Sortables = std::vector<Ref<ILayerSortable>>;

// Gives the members their order numbers. The list is const, so a rule that wants to rearrange it
// works on a copy, as PositionSortingRule does.
struct ILayerSortingRule {
  virtual ~ILayerSortingRule() = default;
  virtual void Sort(const Sortables& sortables) const = 0;
};

// Stands for the SortGroup on its node.
class DrawGroupLayerSortable : public Component, public ILayerSortable {
 public:
  AUTHORED(DrawGroupLayerSortable, Component);

  Vec3 Position() const override { return GetNode()->Position(); }
  int OrderInLayer() const override { return Group().order; }
  void SetOrderInLayer(int order) override { Group().order = order; }
  engine::SortingLayer SortingLayer() const override { return Group().sorting_layer; }
  void SetSortingLayer(engine::SortingLayer layer) override { Group().sorting_layer = layer; }

 private:
  SortGroup& Group() const;

  // Mutable because the const getters fill it on first use.
  mutable Ref<SortGroup> _group;
};

// One region of the slide. Its members change as racers pass the triggers, and its rule, set from
// outside, orders them anew in every frame.
class LayersSorting : public Component {
 public:
  AUTHORED(LayersSorting, Component, _layerSortablesBehaviours);

  // Does not look for duplicates. A member added twice is numbered twice and keeps the later
  // number; removing it erases both entries.
  void AddLayerSortable(Ref<ILayerSortable> sortable) { _layerSortables.push_back(sortable); }
  void RemoveLayerSortable(Ref<ILayerSortable> sortable) { std::erase(_layerSortables, sortable); }
  void SetLayerSortingRule(Ref<ILayerSortingRule> rule) { _layerSortingRule = rule; }
  // Fills the authored list and not the live one, so it has an effect only if it runs before
  // OnCreated copies the one to the other.
  void CollectAllChildLayerSortables() { _layerSortablesBehaviours = FindAllBelow<ILayerSortable>(); }

 private:
  void OnCreated() override { _layerSortables = _layerSortablesBehaviours; }
  void OnFrame() override;

  // The first holds the authored members, the second those present now.
  Sortables _layerSortablesBehaviours, _layerSortables;
  Ref<ILayerSortingRule> _layerSortingRule;
};

// The farther along the axis, the farther back.
class PositionSortingRule : public Component, public ILayerSortingRule {
 public:
  AUTHORED(PositionSortingRule, Component, MinOrderInLayer, Step, SortAxis);

  void Sort(const Sortables& sortables) const override;

  // The farthest member gets MinOrderInLayer and each nearer one Step more: 10 and 5 give 10, 15,
  // 20.
  int MinOrderInLayer = 0, Step = 1;
  // Positions are compared by their dot product with this axis. By default height decides; turning
  // the sign round reverses the order.
  Vec3 SortAxis{0, 1, 0};

 private:
  // Registers itself with the LayersSorting that it gets here, so the two belong together.
  void OnCreated() override { Get<LayersSorting>()->SetLayerSortingRule(this); }
};

// Stands at the border of two regions and acts on entry only, whichever side the racer comes from.
class TriggerSwitchLayerSortable : public Component, public ContactListener {
 public:
  AUTHORED(TriggerSwitchLayerSortable, Component, _prev, _current);

  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Ref<LayersSorting> _prev, _current;
};

// For things that no region sorts: a region's next frame would overwrite the order set here.
class TriggerSetOrderInLayer : public Component, public ContactListener {
 public:
  AUTHORED(TriggerSetOrderInLayer, Component, _orderInLayer);

  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  int _orderInLayer = 0;
};

}  // namespace Game::WaterClub::WaterSlide::Scripts::inline SortingLayers
