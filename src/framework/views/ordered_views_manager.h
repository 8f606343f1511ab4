// Decides which of the overlapping views (dialogs, videos, the banner) may be seen: those that share the highest
// order, and none while a full-screen ad is showing.
#pragma once

#include "framework/framework.h"

namespace QEL {

class IOrderedView {
 public:
  virtual ~IOrderedView() = default;

  virtual void OnVisibilityChanged(bool visible) = 0;
};

class OrderedViewsManager {
 public:
  struct ViewNode {
    Ref<IOrderedView> value;  // false once the view is lost
    int order = 0;
    bool visible = false;  // as it was last told
  };

  // Registers a view, or moves it. Order 0 means above all the others.
  static void AddView(Ref<IOrderedView> view, int order = 0);
  // The view is not told to hide.
  static void RemoveView(Ref<IOrderedView> view);
  static void Refresh();

  static void SetVisibility(bool visible);
  static bool IsVisibilityAny() { return global_visible && !_nodes.empty(); }
  static int GetNextOrder();
  // From the top down.
  static const std::vector<ViewNode>& Nodes() { return _nodes; }

 private:
  static void FollowAds();
  static void DropLostViews();
  static const ViewNode& topNode() { return _nodes.front(); }  // while there is any
  static bool ShouldShow(const ViewNode& node) { return global_visible && node.order == topNode().order; }
  static void TryVisibilityChange(ViewNode& node, bool visible);
  static void Unlink(const Ref<IOrderedView>& view);

  static inline bool global_visible = true;
  static inline std::vector<ViewNode> _nodes;
};

// Makes its node an ordered view, above those that are there when it is enabled.
class OrderedSceneObject : public Component, public IOrderedView {
 public:
  AUTHORED(OrderedSceneObject, Component, order, OnShown, OnHide);

  void OnVisibilityChanged(bool visible) override;

  int order = 0;  // not read
  Event<> OnShown, OnHide;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override { OrderedViewsManager::RemoveView(this); }

  bool naturalChange = true;  // false while the manager is switching the node
};

}  // namespace QEL
