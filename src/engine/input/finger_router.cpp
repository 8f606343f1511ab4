#include "engine/input/finger_router.h"

#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/input/picking.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr float kTapPixels = 10;  // as far as a finger that taps may slip

template <class Listener>
std::vector<Ref<Component>> ListenersOn(const Ref<Node>& node) {
  std::vector<Ref<Component>> listeners;
  if (!node) return listeners;
  for (Component* component : node->RawComponents()) {
    if (component->IsLive() && dynamic_cast<Listener*>(component)) listeners.emplace_back(component);
  }
  return listeners;
}

// The node itself, or the nearest above it, that listens.
template <class Listener>
Ref<Node> ReceiverFor(Ref<Node> node) {
  while (node && ListenersOn<Listener>(node).empty()) node = node->Parent();
  return node;
}

// All that listened when it happened get it, even if the first of them switches the node off.
template <class Listener, class... Parameters, class... Arguments>
void Send(const Ref<Node>& node, void (Listener::*hook)(Parameters...), const Arguments&... arguments) {
  for (const Ref<Component>& listener : ListenersOn<Listener>(node)) {
    if (listener)
      Guarded(listener, "a finger event", [&] { (dynamic_cast<Listener&>(*listener).*hook)(arguments...); });
  }
}

bool FeelsFingers(Node& node) {
  return ReceiverFor<PressListener>(&node) || ReceiverFor<ClickListener>(&node) || ReceiverFor<DragListener>(&node) ||
         ReceiverFor<DropListener>(&node) || ReceiverFor<HoverListener>(&node) || ReceiverFor<WheelListener>(&node);
}

bool Allows(const FingerRouter::Limit& limit, const Ref<Node>& node) {
  return !limit.limited || (node && limit.within && node->IsWithin(limit.within));
}

struct Topmost {
  Topmost(Vec2 screen, const FingerRouter::Limit& limit) {
    const Picked ui = Picking::Ui(screen);
    over_ui = static_cast<bool>(ui.node);
    picked = over_ui ? ui : Picking::Colliders(screen, FeelsFingers);
    if (!Allows(limit, picked.node)) picked = {};
  }

  Picked picked;
  bool over_ui = false;
};

// The interface over a collider takes the finger: what lies under it is not pressed.
Ref<Node> PressableColliderAt(Vec2 screen, const FingerRouter::Limit& limit) {
  if (Picking::OverUi(screen)) return nullptr;
  const Ref<Node> pressed =
      Picking::Colliders(screen, [](Node& node) { return !ListenersOn<ColliderPressListener>(&node).empty(); }).node;
  return Allows(limit, pressed) ? pressed : nullptr;
}

Ref<Node> Outermost(Ref<Node> node) {
  while (node && node->Parent()) node = node->Parent();
  return node;
}

// Whether both are alive and in one tree: a button that grows in under a finger belongs with what it landed on,
// not with a scene that has come in meanwhile.
bool SameTree(const Ref<Node>& a, const Ref<Node>& b) { return a && b && Outermost(a) == Outermost(b); }

float DragThresholdOf(const Ref<Node>& node) {
  float threshold = std::numeric_limits<float>::infinity();
  for (const Ref<Component>& listener : ListenersOn<DragListener>(node)) {
    threshold = std::min(threshold, listener.As<DragListener>()->DragThreshold());
  }
  return threshold;
}

}  // namespace

void FingerRouter::Follow(const Touch& touch, const Limit& limit) {
  Finger& finger = _fingers[touch.finger];
  const Topmost top(touch.position, limit);
  const Picked& picked = top.picked;
  if (touch.phase == Touch::Phase::Began) {
    finger = {
        {.finger = touch.finger, .press_position = touch.position, .pressed = picked.node, .camera = picked.camera}};
  }
  finger.event.position = touch.position;
  finger.event.delta = touch.delta;
  finger.event.over = picked.node;
  finger.over_ui = top.over_ui;

  finger.HoverOver(picked.node);
  if (touch.phase == Touch::Phase::Began) finger.Land();
  if (touch.delta != Vec2()) finger.Drag();
  if (touch.phase == Touch::Phase::Ended) finger.Lift(touch.cancelled);
}

void FingerRouter::Finger::Land() {
  press_receiver = ReceiverFor<PressListener>(event.pressed);
  click_receiver = ReceiverFor<ClickListener>(event.pressed);
  beside_a_tap = over_ui && !click_receiver;
  Send(press_receiver, &PressListener::OnFingerDown, event);
  // Afterwards, since the press may be what makes the node draggable.
  event.dragged = ReceiverFor<DragListener>(event.pressed);
  drag_threshold = DragThresholdOf(event.dragged);
}

void FingerRouter::Finger::Drag() {
  if (glm::distance(event.position, event.press_position) >= kTapPixels) wandered = true;
  if (!event.dragging) {
    if (glm::distance(event.position, event.press_position) < drag_threshold) return;
    event.dragging = true;
    Send(event.dragged, &DragListener::OnDragBegin, event);
    // A list that starts to scroll takes the finger from the button in it.
    if (press_receiver != event.dragged) Send(std::exchange(press_receiver, {}), &PressListener::OnFingerUp, event);
    if (click_receiver != event.dragged) click_receiver = {};
  }
  Send(event.dragged, &DragListener::OnDrag, event);
}

void FingerRouter::Finger::Lift(bool cancelled) {
  Send(press_receiver, &PressListener::OnFingerUp, event);
  if (!cancelled) {
    const Ref<Node> lifted_over = ReceiverFor<ClickListener>(event.over);
    Ref<Node> tapped = click_receiver == lifted_over ? click_receiver : nullptr;
    // A tap is the child's on what she sees under her finger as it comes: a button still sliding or growing in may
    // have left the point where she landed, or come under it only after she landed beside it.
    if (!wandered && !event.dragging) {
      if (click_receiver) tapped = click_receiver;
      if (beside_a_tap && over_ui && SameTree(event.pressed, lifted_over)) tapped = lifted_over;
    }
    Send(tapped, &ClickListener::OnClick, event);
    if (event.dragging) Send(ReceiverFor<DropListener>(event.over), &DropListener::OnDrop, event);
  }
  if (event.dragging) Send(event.dragged, &DragListener::OnDragEnd, event);
  HoverOver({});
}

void FingerRouter::Finger::HoverOver(Ref<Node> node) {
  std::vector<Ref<Node>> under;
  for (; node; node = node->Parent()) under.push_back(node);
  const std::vector<Ref<Node>> before = std::exchange(entered, under);
  for (const Ref<Node>& left : before) {
    if (std::ranges::count(under, left) == 0) Send(left, &HoverListener::OnFingerExit, event);
  }
  for (const Ref<Node>& reached : under) {
    if (std::ranges::count(before, reached) == 0) Send(reached, &HoverListener::OnFingerEnter, event);
  }
}

void FingerRouter::LetGo() {
  for (auto& [number, finger] : _fingers) {
    Send(std::exchange(finger.press_receiver, {}), &PressListener::OnFingerUp, finger.event);
    finger.click_receiver = {};
    finger.beside_a_tap = false;
  }
  Send(std::exchange(_pressed_collider, {}), &ColliderPressListener::OnColliderReleased);
}

void FingerRouter::FollowPointer(const Touch& touch, const Limit& limit) {
  if (touch.phase == Touch::Phase::Began) {
    _pressed_collider = PressableColliderAt(touch.position, limit);
    Send(_pressed_collider, &ColliderPressListener::OnColliderPressed);
  } else if (touch.phase != Touch::Phase::Ended) {
    Send(_pressed_collider, &ColliderPressListener::OnColliderHeld);
  } else {
    if (!touch.cancelled && PressableColliderAt(touch.position, limit) == _pressed_collider) {
      Send(_pressed_collider, &ColliderPressListener::OnColliderClicked);
    }
    Send(std::exchange(_pressed_collider, {}), &ColliderPressListener::OnColliderReleased);
  }
}

bool FingerRouter::TurnWheel(float notches, Vec2 position, const Limit& limit) {
  const Ref<Node> receiver = ReceiverFor<WheelListener>(Topmost(position, limit).picked.node);
  Send(receiver, &WheelListener::OnWheel, notches);
  return static_cast<bool>(receiver);
}

}  // namespace engine
