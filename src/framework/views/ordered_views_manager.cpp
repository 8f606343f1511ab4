/*
 * Keeps one list of views, highest order first, and tells a view when it has to appear or hide.
 * Changes come in through AddView, RemoveView and SetVisibility and end in Refresh, which compares
 * what a view was last told with what ShouldShow says now. A scene object joins by being enabled
 * and leaves by being disabled or destroyed.
 */
#include "framework/views/ordered_views_manager.h"

#include "framework/core/ads_interop.h"

namespace QEL {
namespace {

void HideBehindAd(bool ad_visible) { OrderedViewsManager::SetVisibility(!ad_visible); }

}  // namespace

void OrderedViewsManager::AddView(Ref<IOrderedView> view, int order) {
  if (!view) return Log::Error("Ordered Views: You trying add is NULL");
  FollowAds();
  DropLostViews();
  if (const auto old = std::ranges::find(_nodes, view, &ViewNode::value); old != _nodes.end()) {
    // Order 0 on a view that already has the top order leaves it in place; any other change of
    // order takes it out and inserts it anew.
    if (old->order == (order == 0 ? topNode().order : order)) return Refresh();
    _nodes.erase(old);
  }

  if (order == 0) order = GetNextOrder();
  // Inserting before the first node of the same or a lower order keeps the list sorted: with
  // orders 5, 3, 1, a new 3 lands at index 1.
  const auto place = std::ranges::find_if(_nodes, [&](const ViewNode& node) { return node.order <= order; });
  const auto added = _nodes.insert(place, {view, order});
  if (added != _nodes.begin()) {
    const ViewNode& top = topNode();
    const IOrderedView& top_view = *top.value;
    Log::Info("Ordered Views: You added new View with low order and call hide.\nYour order: {} < top order: {} of {}",
              order, top.order, TypeName(typeid(top_view)));
    // Refresh would not tell it, since a new node already counts as hidden.
    TryVisibilityChange(*added, false);
  }
  Refresh();
}

void OrderedViewsManager::RemoveView(Ref<IOrderedView> view) {
  if (view.Identity() == ObjectId()) return Log::Error("Ordered Views: You trying remove is NULL view");
  Unlink(view);
  Refresh();
}

// A view that is told may add and remove views, so the search starts afresh after each.
void OrderedViewsManager::Refresh() {
  while (true) {
    DropLostViews();
    // The search runs from the top, so a new top view is shown before the one below it is hidden.
    const auto stale =
        std::ranges::find_if(_nodes, [](const ViewNode& node) { return node.visible != ShouldShow(node); });
    if (stale == _nodes.end()) return;
    TryVisibilityChange(*stale, !stale->visible);
  }
}

void OrderedViewsManager::SetVisibility(bool visible) {
  global_visible = visible;
  Refresh();
}

int OrderedViewsManager::GetNextOrder() {
  // The cap keeps the addition from overflowing; at the largest int a new view shares the top
  // order.
  return _nodes.empty() ? 1 : std::min(topNode().order, std::numeric_limits<int>::max() - 1) + 1;
}

void OrderedViewsManager::FollowAds() {
  static bool follows = false;
  if (std::exchange(follows, true)) return;
  AdsInterop::OnFullscreenAdVisibilityChanged.Add(Owner::RunLong(), HideBehindAd);
  // Needs no Refresh here, because AddView ends in one.
  if (AdsInterop::isFullscreenAdVisible()) global_visible = false;
}

void OrderedViewsManager::DropLostViews() {
  for (const ViewNode& node : _nodes) {
    if (node.value) continue;
    Log::Warning(
        "Ordered Views: The view with order {} was removed from memory before `this.RemoveView()` was called.\n"
        "Please check if you forgot to call `this.RemoveView()` in the view's life cycle.",
        node.order);
  }
  std::erase_if(_nodes, [](const ViewNode& node) { return !node.value; });
}

void OrderedViewsManager::TryVisibilityChange(ViewNode& node, bool visible) {
  // Recorded before the call, so that a Refresh started by the view itself does not tell it again.
  node.visible = visible;
  // A copy, because the view may change the list during the call and leave node dangling.
  const Ref<IOrderedView> view = node.value;
  if (!Attempt("Ordered View", [&] { view->OnVisibilityChanged(visible); })) Unlink(view);
}

void OrderedViewsManager::Unlink(const Ref<IOrderedView>& view) {
  std::erase_if(_nodes, [&](const ViewNode& node) { return node.value.Identity() == view.Identity(); });
}

REGISTER(OrderedSceneObject);

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
  // Switching the node sets off OnEnabled or OnDisabled. Without the flag, hiding would remove the
  // view from the list, and nothing would show it again.
  naturalChange = false;
  GetNode()->ActivateIf(visible);
  naturalChange = true;
  (visible ? OnShown : OnHide).Raise();
}

void OrderedSceneObject::OnEnabled() {
  if (naturalChange) OrderedViewsManager::AddView(this);
}

void OrderedSceneObject::OnDisabled() {
  if (naturalChange) OrderedViewsManager::RemoveView(this);
}

}  // namespace QEL
