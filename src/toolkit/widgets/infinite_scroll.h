// An endless strip: the item that has left the view at one end is moved to the other. Left alone, it can drift.
// Whoever fills it calls ScrollContentA::Init and then InfiniteScrollA::Init.
#pragma once

#include "engine/ui/scroll_view.h"
#include "toolkit/pointer/touch_activity.h"

namespace Additions::InfiniteScroll {

// Lines its children up from the left or the bottom. All are as large as the first.
class ScrollContentA : public Component {
 public:
  AUTHORED(ScrollContentA, Component, itemSpacing, horizontalMargin, verticalMargin, vertical);
  BINDABLE(Init);

  void Init();
  void SetSpace(int value) { itemSpacing = static_cast<float>(value); }
  bool Vertical() const { return vertical; }
  bool Horizontal() const { return !vertical; }
  // From one item to the next.
  Vec2 Pitch() const { return (_childSize + itemSpacing) * (vertical ? Vec2(0, 1) : Vec2(1, 0)); }

 private:
  float itemSpacing = 0, horizontalMargin = 0, verticalMargin = 0;
  bool vertical = false;
  Vec2 _childSize;
};

NAMED_ENUM(VectorMove, Down, Top, Right, Left);

// Stands beside the ScrollView.
class InfiniteScrollA : public Component,
                        public DragListener,
                        public WheelListener,
                        public Game::Cooking::ICoroutineRunner {
 public:
  AUTHORED(InfiniteScrollA, Component, scrollContent, rectTransform, useAutoMoving, vectorMove, step,
           timeForAutoMoving);
  BINDABLE(Init);

  void Init();
  // Moves at most one item; it follows every move of the view.
  void OnViewScroll();
  void SetAutoMovingStep(float value) { step = value; }
  void SetAutoMovingTime(float seconds) { timeForAutoMoving = seconds; }  // from the next enabling
  void ShakeContent(float force);

  void OnDrag(const FingerEvent& event) override;
  void OnWheel(float notches) override { _positiveDrag = scrollContent->Vertical() ? notches < 0 : notches > 0; }
  RoutineHandle Run(Routine routine) override { return StartRoutine(std::move(routine)); }

 private:
  void OnEnabled() override;
  void OnDisabled() override { _touchActivity.reset(); }
  void OnPhysicsStep() override;

  Ref<ScrollContentA> scrollContent;
  Ref<UiRect> rectTransform;  // the view
  bool useAutoMoving = false;
  VectorMove vectorMove = VectorMove::Down;
  float step = 0;  // world units in each physics step
  float timeForAutoMoving = 0;
  Owned<Utils::TouchActivity> _touchActivity;
  bool _positiveDrag = false;  // the strip moves up or right
  bool _moving = false, _init = false;
};

}  // namespace Additions::InfiniteScroll
