/*
 * Finds the topmost node under a point by asking hit tests that the UI and physics register, then
 * sorting the collider hits as they are drawn. Each node gets a list of ranks, from its outermost
 * sort group inwards, and the lists are compared in turn. A second pass then moves groups that are
 * on foot in front of what is behind them. Colliders and FrontFirst share this order.
 */
#include "engine/input/picking.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/drawable.h"
#include "engine/render/mask.h"

namespace engine {
namespace {

// While a test is null, the matching query finds nothing.
Picking::UiTest ui_test = nullptr;
Picking::ColliderTest collider_test = nullptr;

// Layer, order, nearness, lowness and tree order, as the renderer compares them.
using Rank = std::tuple<SortingLayer, int, float, float, int>;

struct Stacking {
  std::vector<Rank> ranks;  // of the groups round a node, outermost first, and then its own
  const Node* top;          // what sorts among the world's things for it: its outermost group's node, or its own
  const SortGroup* outermost = nullptr;
};

// What it shows may hang below it.
Stacking StackingOf(const Node& node, const Camera& camera) {
  const auto rank = [&](const Node& of, SortingLayer layer, int order, bool by_height) {
    // Depth and height are negated so that the greater rank is in front: of two groups sorted by
    // height at y 2 and 5, -2 beats -5 and the lower one covers the other.
    return Rank(layer, order, -camera.WorldToScreen(of.Position()).z, by_height ? -of.Position().y : 0, of.TreeOrder());
  };
  const Ref<Drawable> drawable = node.FindBelow<Drawable>();
  const Node& shown = drawable ? drawable->RawNode() : node;
  // A node with nothing drawable to show still gets a rank, in the default layer with order 0.
  Stacking stacking{.ranks = {drawable ? rank(shown, drawable->sorting_layer, drawable->order, false)
                                       : rank(shown, SortingLayer::Default, 0, false)},
                    .top = &shown};
  for (const Ref<SortGroup>& group : shown.FindAllAbove<SortGroup>()) {
    if (!group->IsLive()) continue;
    // Each group goes in at the front, so the last live one visited ends up as the outermost, and
    // its node as `top`.
    stacking.ranks.insert(stacking.ranks.begin(),
                          rank(group->RawNode(), group->sorting_layer, group->order, group->by_height));
    stacking.top = &group->RawNode();
    stacking.outermost = group.Get();
  }
  return stacking;
}

// The area that a thing covers: that of its own live drawable without a group, or of all live
// drawables in the group except masks. There is none if nothing live is shown, and callers must
// allow for that.
std::optional<Rect> ReachOf(const Node& top, const SortGroup* group) {
  std::optional<Rect> reach;
  if (!group) {
    if (const Ref<Drawable> drawable = top.Get<Drawable>(); drawable && drawable->IsLive()) {
      floors::Reach(reach, drawable->Bounds());
    }
    return reach;
  }
  for (const Ref<Drawable>& drawable : top.FindAllBelow<Drawable>()) {
    if (drawable->IsLive() && !drawable.As<Mask>()) floors::Reach(reach, drawable->Bounds());
  }
  return reach;
}

// Back to front, as the renderer draws them: ties keep the order given, the later on top.
std::vector<Ref<Node>> BackToFront(const std::vector<Ref<Node>>& nodes, const Camera& camera) {
  struct Entry {
    Stacking stacking;
    int given;
    Ref<Node> node;
  };
  std::vector<Entry> entries;
  entries.reserve(nodes.size());
  for (const Ref<Node>& node : nodes) entries.push_back({StackingOf(*node, camera), int(entries.size()), node});
  std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
    // Lists compare rank by rank, so members of one group stay together. On a tie the later given
    // goes further back: equal nodes 0 and 1 sort as 1, 0, and the reversal in FrontFirst gives
    // back 0, 1.
    return a.stacking.ranks != b.stacking.ranks ? a.stacking.ranks < b.stacking.ranks : a.given > b.given;
  });
  // One on foot is in front of what stands further back, as the renderer has it: she moves on past the last of it,
  // with what meets her and does not stand behind her.
  for (size_t i = 0; i < entries.size(); ++i) {
    const SortGroup* floor = entries[i].stacking.outermost;
    const Node* top = entries[i].stacking.top;
    // Entries with the same top are neighbours after the sort and must move as one block.
    size_t block_end = i + 1;
    while (block_end < entries.size() && entries[block_end].stacking.top == top) ++block_end;
    const std::optional<Rect> her = floor && floor->on_foot ? ReachOf(*top, floor) : std::nullopt;
    if (!her) {
      i = block_end - 1;
      continue;
    }
    const SortingLayer layer = floor->sorting_layer;
    const float foot = top->Position().y;
    const auto reach_of = [](const Entry& entry) { return ReachOf(*entry.stacking.top, entry.stacking.outermost); };
    const auto is_behind = [&](const Entry& entry) {
      const SortGroup* outermost = entry.stacking.outermost;
      // Such groups have their height in their rank already, so they do not make her move.
      if (outermost && outermost->by_height) return false;
      const std::optional<Rect> reach = reach_of(entry);
      return reach && floors::IsBehind(*reach, foot, *her);
    };
    size_t last = block_end - 1;
    // The layer is the first thing sorted by, so the scan can stop at the first entry of another
    // one; she never leaves her layer.
    for (size_t j = block_end; j < entries.size() && std::get<0>(entries[j].stacking.ranks.front()) == layer; ++j) {
      if (is_behind(entries[j])) last = j;
    }
    if (last < block_end) {
      i = block_end - 1;
      continue;
    }
    // Splits what lies between her and the last thing behind her: first what she passes, then what
    // overlaps her without being behind, which stays above her. Being stable, it keeps the order
    // within both parts.
    const auto stays_under =
        std::stable_partition(entries.begin() + block_end, entries.begin() + last + 1, [&](const Entry& entry) {
          const std::optional<Rect> reach = reach_of(entry);
          return is_behind(entry) || !reach || !reach->Overlaps(*her);
        });
    // With her at 0, X that meets her and Y that is behind her, the split gives her, Y, X and the
    // rotation Y, her, X. Here moved_on is her new place, 1, and i ends on the last entry of her
    // block, so the loop goes on with X.
    const auto moved_on = std::rotate(entries.begin() + i, entries.begin() + block_end, stays_under);
    i = size_t(moved_on - entries.begin()) + (block_end - i) - 1;
  }
  std::vector<Ref<Node>> ordered;
  ordered.reserve(entries.size());
  for (const Entry& entry : entries) ordered.push_back(entry.node);
  return ordered;
}

}  // namespace

void Picking::SetUiTest(UiTest test) { ui_test = test; }
void Picking::SetColliderTest(ColliderTest test) { collider_test = test; }

Picked Picking::Ui(Vec2 screen) { return ui_test ? ui_test(screen) : Picked(); }

// Cameras are asked from the last in the list to the first, and the first one with an accepted hit
// decides; those after it are not asked.
Picked Picking::Colliders(Vec2 screen, bool (*wanted)(Node&)) {
  if (!collider_test) return {};
  std::vector<Ref<Camera>> cameras = Camera::All();
  std::ranges::reverse(cameras);
  for (const Ref<Camera>& camera : cameras) {
    if (!camera->PixelArea().Contains(screen)) continue;
    std::vector<Ref<Node>> nodes = collider_test(*camera, screen);
    // Filtering comes before the sort, so a node that is not wanted cannot hide one behind it.
    std::erase_if(nodes, [&](const Ref<Node>& node) {
      return !camera->layers.Contains(node->GetLayer()) || (wanted && !wanted(*node));
    });
    if (nodes.empty()) continue;
    return {BackToFront(nodes, *camera).back(), camera};
  }
  return {};
}

void Picking::FrontFirst(std::vector<Ref<Node>>& nodes, const Camera& camera) {
  nodes = BackToFront(nodes, camera);
  std::ranges::reverse(nodes);
}

}  // namespace engine
