/*
 * Keeps a strip of equal items looking endless by reusing the ones it has. ScrollContentA lines
 * the items up and measures them, and Pitch needs that size before anything is moved.
 * InfiniteScrollA then checks one end as the view scrolls and takes an item that is out of sight
 * to the opposite end; _positiveDrag, set by drags, drift and shakes, decides which end that is.
 */
#include "toolkit/widgets/infinite_scroll.h"

#include "toolkit/shortcuts/ui_extensions.h"

namespace Additions::InfiniteScroll {

REGISTER(ScrollContentA);
REGISTER(InfiniteScrollA);

void ScrollContentA::Init() {
  const Vec2 inner = Get<UiRect>()->Size() - 2.f * Vec2(horizontalMargin, verticalMargin);
  _childSize = GetNode()->Child(0)->Get<UiRect>()->Size();
  // The first item's centre, counted from the middle: with 300 inside the margins and items 100
  // wide it is -100, which puts the item's edge at -150, on the margin.
  Vec2 place = (_childSize - inner) / 2.f;
  for (const Ref<Node>& child : GetNode()->Children()) {
    if (child->Get<UiRect>())
      child->SetLocalPosition(glm::mix(Vec2(child->LocalPosition()), place, glm::bvec2(!vertical, vertical)));
    place += Pitch();
  }
}

void InfiniteScrollA::Init() {
  _init = true;
  const Ref<ScrollView> view = Get<ScrollView>();
  view->vertical = scrollContent->Vertical();
  view->horizontal = scrollContent->Horizontal();
  view->ends = ScrollEnds::none;
  view->scrolled.AddOnce(this, &InfiniteScrollA::OnViewScroll);
  OnViewScroll();
}

void InfiniteScrollA::OnViewScroll() {
  const Ref<Node> strip = scrollContent->GetNode();
  const int last = strip->ChildCount() - 1;
  const Ref<Node> leaving = strip->Child(_positiveDrag ? last : 0), other_end = strip->Child(_positiveDrag ? 0 : last);
  if (::Extensions::RendererExtensions::IsVisibleFromRect(leaving->Get<UiRect>(), rectTransform)) return;
  leaving->SetLocalPosition(other_end->LocalPosition() + WithZ(scrollContent->Pitch()) * (_positiveDrag ? -1.f : 1.f));
  // Taking the other end's sibling index keeps the child order equal to the order along the strip,
  // on which the choice of first or last child relies.
  leaving->SetSiblingIndex(other_end->SiblingIndex());
}

// The bool serves as an index: false reads x, true reads y.
void InfiniteScrollA::OnDrag(const FingerEvent& event) { _positiveDrag = event.delta[scrollContent->Vertical()] > 0; }

void InfiniteScrollA::ShakeContent(float force) {
  constexpr float kShakeSeconds = 0.1f;
  _positiveDrag = true;
  Tween::MoveY(scrollContent->GetNode(), force, kShakeSeconds).Relative();
}

void InfiniteScrollA::OnEnabled() {
  _touchActivity = MakeOwned<Utils::TouchActivity>(timeForAutoMoving, this);
  _touchActivity->OnActivityRegistered.Add(this, [this] { _moving = false; });
  _touchActivity->OnNonActivity.Add(this, [this] { _moving = true; });
}

void InfiniteScrollA::OnPhysicsStep() {
  if (!_init || !useAutoMoving || !_moving) return;
  // Set again in each step, since a drag may have left it pointing against the drift.
  _positiveDrag = vectorMove == VectorMove::Top || vectorMove == VectorMove::Right;
  const Vec2 axis = vectorMove == VectorMove::Top || vectorMove == VectorMove::Down ? Vec2(0, 1) : Vec2(1, 0);
  scrollContent->GetNode()->MoveBy(axis * (_positiveDrag ? step : -step));
}

}  // namespace Additions::InfiniteScroll
