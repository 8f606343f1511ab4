// Turns touches into the events of a club, and decides which object a touch is about. Objects take part by carrying a
// priority on the node of their collider. Every listener hears every touch, and compares `touchedObject` with its node.
#pragma once

#include "toolkit/patterns/subscriber.h"

namespace engine {
struct Gesture;
}

struct IDragHitPriority {
  virtual ~IDragHitPriority() = default;
  virtual int HitIndexDrag() const = 0;
};

struct ITapHitPriority {
  virtual ~ITapHitPriority() = default;
  virtual int HitIndexTap() const = 0;
};

struct IDropHitPriority {
  virtual ~IDropHitPriority() = default;
  virtual int HitIndexDrop() const = 0;
  virtual bool IsCanBeStanded(Ref<Node> target) = 0;
};

namespace Location {

class TouchChecker : public Subscriber {
 public:
  AUTHORED(TouchChecker, Subscriber, _layerMask);
  BINDABLE(Activate);

  void Activate(bool activate) { _isActive = activate; }
  // During endTap: of the places under the finger that accept it, the one with the highest priority.
  static Ref<Node> GetObjectToDrop(Ref<Node> current);
  // Where the first finger is, or last was, in the world.
  static Vec2 Pointer();

  static inline Ref<Node> touchedObject;
  // startDrag comes for every touch that starts in the room, endTap for every touch that ends anywhere.
  static inline Event<> startDrag, startTap, drag, endTap;
  static inline Event<> twist, twistEnd, pinchIn, pinchOut, pinchEnd;
  // After endTap, for a tap that nothing took up: what it reached, the one in front first, which may be nothing. Either
  // it found nothing to drag where it landed and nothing that takes taps where it was lifted, or what it landed on to
  // drag stayed put.
  static inline Event<const std::vector<Ref<Node>>&> tapUnanswered;

 private:
  void OnEnabled() override;
  void OnTouchStart(const Gesture& gesture);
  void OnTouchHeld(const Gesture& gesture);
  void OnTouchUp(const Gesture& gesture);
  void ListenToTwoFingers(Event<const Gesture&>& gestures, bool& under_way, Event<>& event);
  void ListenToEnd(Event<const Gesture&>& gestures, bool& under_way, Event<>& event);
  std::vector<Ref<Node>> GetHits() const;
  // Whether what the finger landed on to drag is where it stood then, under the same parent: nothing took it up.
  bool StayedPut(const Ref<Node>& thing) const;

  LayerMask _layerMask = LayerMask::All();
  bool _isActive = true, _dragStart = false, _isTwist = false, _isPinch = false;
  // What the finger landed on, and where that stood then.
  Ref<Node> _landedOn, _landedUnder;
  Vec3 _landedAt;
  bool _landedOnUi = false;  // the finger's press went to a button or a panel, and its lift taps nothing here
  static inline std::vector<Ref<Node>> _targetToDropList;
};

}  // namespace Location
