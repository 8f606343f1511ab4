/*
 * Moves the content by finger, wheel or momentum and holds it within Travel as `ends` asks.
 * Dragging sets the position at once, and the late frame derives a velocity from it; without a
 * finger, Coast spends that velocity and draws any overshoot back. Limits are ranges for
 * content->At(), whose maximum shows the content's low edge.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"

namespace engine {
namespace {

constexpr float kGiveBeyondEnds = 0.35f;
constexpr float kSpringRate = 14;
constexpr float kVelocityFollowRate = 12;
constexpr float kSlowest = 1;
constexpr float kWheelSpeed = 600;

}  // namespace

REGISTER(ScrollView);

void ScrollView::OnCreated() { UiRect::Of(GetNode())->catches = true; }

void ScrollView::OnDisabled() {
  _finger.reset();
  velocity = {};
}

Rect ScrollView::Travel() const {
  const Rect view = UiRect::Of(content->GetNode()->Parent())->Area();
  const Vec2 scale = content->RawNode().LocalScale();
  const Vec2 origin = Vec2(content->RawNode().LocalPosition()) - content->At();
  // Content that is smaller than the view stands where its pivot says.
  const Vec2 spare = glm::max(view.Size() - content->Size() * scale, Vec2());
  const Vec2 low = origin + content->Area().min * scale - spare * content->Pivot();
  const Vec2 high = origin + content->Area().max * scale + spare * (1.f - content->Pivot());
  // A view from 0 to 100 and content from 0 to 300 give a range of -200 to 0. With spare room both
  // ends coincide, and the min keeps rounding from crossing them, which clamp relies on.
  return {glm::min(view.max - high, view.min - low), view.min - low};
}

Vec2 ScrollView::Overshoot(Vec2 at) const {
  if (ends == ScrollEnds::none) return {};
  const Rect travel = Travel();
  return (at - glm::clamp(at, travel.min, travel.max)) * Axes();
}

Vec2 ScrollView::Fraction() const {
  const Rect travel = Travel();
  return (travel.max - content->At()) / glm::max(travel.Size(), Vec2(1e-3f));
}

void ScrollView::SetFraction(Vec2 fraction) {
  // Travel reads the content's size, so that has to be current first.
  content->Relayout();
  const Rect travel = Travel();
  content->SetAt(glm::mix(content->At(), travel.max - travel.Size() * fraction, Axes()));
  velocity = {};
}

void ScrollView::OnDragBegin(const FingerEvent& event) {
  if (!IsLive()) return;
  _finger = event.finger;
  velocity = {};
}

void ScrollView::OnDrag(const FingerEvent& event) {
  if (_finger != event.finger) return;
  const Ref<UiRect> view = Get<UiRect>();
  Vec2 step = (view->ScreenToLocal(event.position) - view->ScreenToLocal(event.position - event.delta)) * Axes();
  const Vec2 beyond = Overshoot(content->At() + step);
  if (ends == ScrollEnds::firm) step -= beyond;
  // Only a pull further outwards is slowed, a step of 10 to 3.5; the way back follows the finger
  // in full.
  if (ends == ScrollEnds::springy && glm::dot(beyond, step) > 0) step *= kGiveBeyondEnds;
  content->SetAt(content->At() + step);
}

void ScrollView::OnDragEnd(const FingerEvent& event) {
  if (_finger == event.finger) _finger.reset();
}

void ScrollView::OnWheel(float notches) { velocity += (vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * kWheelSpeed; }

void ScrollView::Coast(float seconds) {
  // The power makes the loss independent of the frame rate: 0.25 kept per second leaves 0.5 after
  // half a second.
  velocity *= inertia ? std::pow(speed_kept_per_second, seconds) : 0;
  if (glm::length(velocity) < kSlowest) velocity = {};
  Vec2 at = content->At() + velocity * Axes() * seconds;
  const Vec2 beyond = Overshoot(at);
  if (beyond != Vec2()) {
    // Firm ends, and an overshoot below half a unit, land exactly on the end. Otherwise 0.05
    // seconds leave exp(-0.7) of it, about half.
    const float left = ends == ScrollEnds::firm || glm::length(beyond) < 0.5f ? 0 : std::exp(-kSpringRate * seconds);
    at -= beyond * (1 - left);
    velocity *= left * left;
  }
  if (at != content->At()) content->SetAt(at);
}

void ScrollView::OnLateFrame() {
  const float seconds = Clock::RealDelta();
  if (!content || seconds <= 0) return;
  if (IsDragged()) {
    velocity = Lerp(velocity, (content->At() - _last_at) / seconds, kVelocityFollowRate * seconds);
  } else {
    Coast(seconds);
  }
  // Compares with the last late frame, so moves made from outside raise the event too.
  if (std::exchange(_last_at, content->At()) != content->At()) scrolled.Raise(Fraction());
}

}  // namespace engine
