// What a component implements to feel fingers on its UI rectangle or its collider.
//
// An event goes to the topmost thing under the finger, UI before colliders, and rises to the nearest node with an
// enabled listener of its kind; every such listener on that node gets it. A collider that has no listener on its node
// or above lets fingers through. A lift sends up, click, drop, drag end and exit, in that order. Up and the drag events
// go to whoever got the start, wherever the finger is by then and even if the collider is off.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Camera;
class Node;

// Positions are screen pixels from the bottom left.
struct FingerEvent {
  int finger = 0;
  Vec2 position;
  Vec2 delta;  // since the last frame
  Vec2 press_position;
  Ref<Node> over;      // what is under the finger now
  Ref<Node> pressed;   // what was under it when it landed
  Ref<Node> dragged;   // the node that gets this finger's drag events
  Ref<Camera> camera;  // the one that `pressed` was seen through; none for an overlay
  bool dragging = false;
};

class HoverListener {
 public:
  virtual ~HoverListener() = default;
  // A finger landed on or slid onto the node or one below it; parents are entered along with their children.
  virtual void OnFingerEnter(const FingerEvent&) {}
  virtual void OnFingerExit(const FingerEvent&) {}
};

class PressListener {
 public:
  virtual ~PressListener() = default;
  virtual void OnFingerDown(const FingerEvent&) {}
  // Also comes early, and then without a click, when another node starts to drag with this finger.
  virtual void OnFingerUp(const FingerEvent&) {}
};

class ClickListener {
 public:
  virtual ~ClickListener() = default;
  // A finger lifted over the node it landed on. A finger that stayed where it landed taps, as a child sees it, what
  // is there from the moment it shows: what it landed on though that has slid or shrunk from under it since, and, if it
  // landed on nothing to tap, what of the interface has grown or slid in under it.
  virtual void OnClick(const FingerEvent&) = 0;
};

class DragListener {
 public:
  virtual ~DragListener() = default;
  // How many pixels the finger must travel before the drag begins.
  virtual float DragThreshold() const { return 10; }
  virtual void OnDragBegin(const FingerEvent&) {}
  // In each frame in which the finger moved, that of the beginning included.
  virtual void OnDrag(const FingerEvent&) {}
  virtual void OnDragEnd(const FingerEvent&) {}
};

class DropListener {
 public:
  virtual ~DropListener() = default;
  // A dragging finger lifted over the node.
  virtual void OnDrop(const FingerEvent&) = 0;
};

class WheelListener {
 public:
  virtual ~WheelListener() = default;
  // The mouse wheel turned over the node, which then makes no pinch.
  virtual void OnWheel(float notches) = 0;
};

// The simpler route, for the pointer and a collider on the listener's own node. The interface takes a finger that lands
// on it alone: a collider under it is not pressed, and one released under it is not clicked.
class ColliderPressListener {
 public:
  virtual ~ColliderPressListener() = default;
  virtual void OnColliderPressed() {}
  virtual void OnColliderHeld() {}      // in each later frame until the release
  virtual void OnColliderClicked() {}   // released over the same node; comes before the release
  virtual void OnColliderReleased() {}  // wherever the pointer is
};

}  // namespace engine
