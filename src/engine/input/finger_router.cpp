#include "engine/input/finger_router.h"

#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/input/picking.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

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

Picked Topmost(Vec2 screen, const FingerRouter::Limit& limit) {
  const Picked ui = Picking::Ui(screen);
  const Picked picked = ui.node ? ui : Picking::Colliders(screen, FeelsFingers);
  return Allows(limit, picked.node) ? picked : Picked();
}

// The interface over a collider takes the finger: what lies under it is not pressed.
Ref<Node> PressableColliderAt(Vec2 screen, const FingerRouter::Limit& limit) {
  if (Picking::OverUi(screen)) return nullptr;
  const Ref<Node> pressed =
      Picking::Colliders(screen, [](Node& node) { return !ListenersOn<ColliderPressListener>(&node).empty(); }).node;
  return Allows(limit, pressed) ? pressed : nullptr;
}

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
  const Picked picked = Topmost(touch.position, limit);
  if (touch.phase == Touch::Phase::Began) {
    finger = {
        {.finger = touch.finger, .press_position = touch.position, .pressed = picked.node, .camera = picked.camera}};
  }
  finger.event.position = touch.position;
  finger.event.delta = touch.delta;
  finger.event.over = picked.node;

  finger.HoverOver(picked.node);
  if (touch.phase == Touch::Phase::Began) finger.Land();
  if (touch.delta != Vec2()) finger.Drag();
  if (touch.phase == Touch::Phase::Ended) finger.Lift(touch.cancelled);
}

void FingerRouter::Finger::Land() {
  press_receiver = ReceiverFor<PressListener>(event.pressed);
  click_receiver = ReceiverFor<ClickListener>(event.pressed);
  Send(press_receiver, &PressListener::OnFingerDown, event);
  // Afterwards, since the press may be what makes the node draggable.
  event.dragged = ReceiverFor<DragListener>(event.pressed);
  drag_threshold = DragThresholdOf(event.dragged);
}

void FingerRouter::Finger::Drag() {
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
    if (click_receiver == ReceiverFor<ClickListener>(event.over)) Send(click_receiver, &ClickListener::OnClick, event);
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
  const Ref<Node> receiver = ReceiverFor<WheelListener>(Topmost(position, limit).node);
  Send(receiver, &WheelListener::OnWheel, notches);
  return static_cast<bool>(receiver);
}

}  // namespace engine
