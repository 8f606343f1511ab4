// Takes the drags on one card: a steep one lifts the figure out, and a flat one is handed to the strip to scroll.
#pragma once

#include "engine/prelude.h"
#include "engine/ui/scroll_view.h"

namespace Game::BottomPanel {

class DollDragManager : public Component, public DragListener {
 public:
  AUTHORED(DollDragManager, Component, _parent, _doll);

  void Initialize(Ref<ScrollView> scrollRect, Ref<Node> dragParent);
  void SetScaleFactor(Vec3 scale) { _scaleFactor = scale; }

  void OnDragBegin(const FingerEvent& event) override;
  void OnDrag(const FingerEvent& event) override;
  void OnDragEnd(const FingerEvent& event) override;

  Event<Vec2> OnEndDraging;  // the figure was let go above the strip, at this screen point

 private:
  void OnCreated() override;
  void Release(Vec2 screen);

  Ref<Node> _parent;  // the figure's home in the card
  Ref<UiRect> _doll;
  Ref<ScrollView> _scrollRect;
  Ref<Node> _dragParent;
  Vec2 _defaultDollLocalPosition;
  Vec3 _defaultDollLocalScale, _scaleFactor{1};
  std::optional<int> _finger;
  bool _canDrag = false;  // the finger carries the figure, and does not scroll
};

}  // namespace Game::BottomPanel
