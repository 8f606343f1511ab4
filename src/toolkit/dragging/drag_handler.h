// Lifts an item out of a scrolling list once a finger has held it still; a finger that scrolls lifts nothing.
// On release the item goes back into the list, after a subclass has acted on the drop.
#pragma once

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace DragDropInScroll {

class DragHandler : public Component {
 public:
  AUTHORED(DragHandler, Component, canvas, scrollRect, holdTime, maxScrollVelocityInDrag);

  static inline Ref<Node> itemBeingDragged;

  virtual void OnBeginDrag();
  virtual void OnDrag();
  virtual void OnEndDrag();
  void Reset();
  void BreakTimer() { holdingCoroutine.Stop(); }
  void Enable(bool value) { image->catches = value; }

  Ref<Node> StartParent() const { return startParent; }
  Vec3 StartPos() const { return startPos; }
  Vec3 StartScale() const { return startScale; }
  Ref<Image> GetImage() const { return image; }

 protected:
  void OnCreated() override;

  bool canDrag = false;

 private:
  Routine Hold();
  void Lift();

  Ref<Canvas> canvas;
  Ref<ScrollView> scrollRect;
  float holdTime = 0, maxScrollVelocityInDrag = 0;
  Ref<Image> image;
  Ref<AlphaGroup> canvasGroup;
  Ref<Node> startParent;
  int _startIndex = 0;
  Vec3 startPos, startScale;
  RoutineHandle holdingCoroutine;
};

// Drives the DragHandler on its node from the first finger.
class DragHandlerController : public Component, public HoverListener {
 public:
  AUTHORED(DragHandlerController, Component, activated);
  BINDABLE(OnSucceededClick, OnUnlock);

  void OnSucceededClick() { activated = isEntered = true; }
  void OnUnlock(bool activate) { activated = activate; }
  void OnFingerEnter(const FingerEvent&) override { isEntered = true; }
  void OnFingerExit(const FingerEvent&) override { isEntered = false; }

 private:
  void OnCreated() override { draggedItem = Get<DragHandler>(); }
  void OnFrame() override;

  Ref<DragHandler> draggedItem;
  bool activated = true, isEntered = false, startOnItem = false;
};

}  // namespace DragDropInScroll

namespace Game::Scripts::DragDropUIElementsInScroll {

// A tap on an entry of a list, which then gives birth to something to drag.
class DragListener : public Component, public ClickListener {
 public:
  AUTHORED(DragListener, Component, OnBeginDrag);

  void OnClick(const FingerEvent&) override { OnBeginDrag(); }

  Event<> OnBeginDrag;
};

}  // namespace Game::Scripts::DragDropUIElementsInScroll
