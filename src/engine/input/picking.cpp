#include "engine/input/picking.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"

namespace engine {
namespace {

Picking::UiTest ui_test = nullptr;
Picking::ColliderTest collider_test = nullptr;

// Layer, order, nearness, lowness and tree order, as the renderer compares them.
using Rank = std::tuple<SortingLayer, int, float, float, int>;

// The ranks of the groups round a node, outermost first, and then its own. What it shows may hang below it.
std::vector<Rank> StackingOf(const Node& node, const Camera& camera) {
  const auto rank = [&](const Node& of, SortingLayer layer, int order, bool by_height) {
    return Rank(layer, order, -camera.WorldToScreen(of.Position()).z, by_height ? -of.Position().y : 0, of.TreeOrder());
  };
  const Ref<Drawable> drawable = node.FindBelow<Drawable>();
  const Node& shown = drawable ? drawable->RawNode() : node;
  std::vector<Rank> ranks = {drawable ? rank(shown, drawable->sorting_layer, drawable->order, false)
                                      : rank(shown, SortingLayer::Default, 0, false)};
  for (const Ref<SortGroup>& group : shown.FindAllAbove<SortGroup>()) {
    if (!group->IsLive()) continue;
    ranks.insert(ranks.begin(), rank(group->RawNode(), group->sorting_layer, group->order, group->by_height));
  }
  return ranks;
}

}  // namespace

void Picking::SetUiTest(UiTest test) { ui_test = test; }
void Picking::SetColliderTest(ColliderTest test) { collider_test = test; }

Picked Picking::Ui(Vec2 screen) { return ui_test ? ui_test(screen) : Picked(); }

Picked Picking::Colliders(Vec2 screen, bool (*wanted)(Node&)) {
  if (!collider_test) return {};
  std::vector<Ref<Camera>> cameras = Camera::All();
  std::ranges::reverse(cameras);
  for (const Ref<Camera>& camera : cameras) {
    if (!camera->PixelArea().Contains(screen)) continue;
    std::vector<Ref<Node>> nodes = collider_test(*camera, screen);
    std::erase_if(nodes, [&](const Ref<Node>& node) {
      return !camera->layers.Contains(node->GetLayer()) || (wanted && !wanted(*node));
    });
    if (nodes.empty()) continue;
    return {std::ranges::max(nodes, {}, [&](const Ref<Node>& node) { return StackingOf(*node, *camera); }), camera};
  }
  return {};
}

void Picking::FrontFirst(std::vector<Ref<Node>>& nodes, const Camera& camera) {
  std::vector<std::pair<std::vector<Rank>, Ref<Node>>> ranked;
  ranked.reserve(nodes.size());
  for (const Ref<Node>& node : nodes) ranked.emplace_back(StackingOf(*node, camera), node);
  std::ranges::stable_sort(ranked, std::greater<>(), [](const auto& each) { return each.first; });
  for (size_t i = 0; i < nodes.size(); ++i) nodes[i] = ranked[i].second;
}

}  // namespace engine
