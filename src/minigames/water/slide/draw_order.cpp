/*
 * Keeps the drawing order right as racers pass each other. In every frame a region with members
 * has its rule number them by position, while triggers move a member to another region or give it
 * a fixed order.
 */
#include "minigames/water/slide/draw_order.h"

namespace Game::WaterClub::WaterSlide::Scripts::inline SortingLayers {

REGISTER(DrawGroupLayerSortable);
REGISTER(LayersSorting);
REGISTER(PositionSortingRule);
REGISTER(TriggerSwitchLayerSortable);
REGISTER(TriggerSetOrderInLayer);

SortGroup& DrawGroupLayerSortable::Group() const {
  // Looked up at first use and kept; the node must have a SortGroup.
  if (!_group) _group = Get<SortGroup>();
  return *_group;
}

void LayersSorting::OnFrame() {
  // A region without members needs no rule, but one must be set before the first member arrives.
  if (!_layerSortables.empty()) _layerSortingRule->Sort(_layerSortables);
}

void PositionSortingRule::Sort(const Sortables& sortables) const {
  Sortables sorted = sortables;
  // Descending, so the farthest comes first and gets the lowest order: heights 2 and 5 with the
  // default settings give order 1 and 0. The sort is stable, so members at equal positions keep
  // their list order and do not swap from frame to frame.
  std::ranges::stable_sort(sorted, std::greater(),
                           [this](const Ref<ILayerSortable>& each) { return glm::dot(each->Position(), SortAxis); });
  for (int i = 0; i < std::ssize(sorted); ++i) sorted[i]->SetOrderInLayer(MinOrderInLayer + i * Step);
}

void TriggerSwitchLayerSortable::OnTriggerEnter(Ref<Collider> other) {
  const auto sortable = other->Get<ILayerSortable>();
  if (!sortable) return;
  // Either region may be unset, so a trigger can also only add or only remove.
  if (_prev) _prev->RemoveLayerSortable(sortable);
  if (_current) _current->AddLayerSortable(sortable);
}

void TriggerSetOrderInLayer::OnTriggerEnter(Ref<Collider> other) {
  if (const auto sortable = other->Get<ILayerSortable>()) sortable->SetOrderInLayer(_orderInLayer);
}

}  // namespace Game::WaterClub::WaterSlide::Scripts::inline SortingLayers
