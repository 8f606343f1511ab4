// Turns the finger events of its node into events that a scene can bind or code can subscribe to.
// It listens to every kind, so none rises past its node.
#pragma once

#include "engine/input/finger_events.h"
#include "engine/scene/component.h"

namespace engine {

class FingerRelay : public Component,
                    public HoverListener,
                    public PressListener,
                    public ClickListener,
                    public DragListener,
                    public DropListener {
 public:
  AUTHORED(FingerRelay, Component, entered, exited, pressed, released, clicked, drag_began, dragged, drag_ended,
           dropped);

  Event<const FingerEvent&> entered, exited, pressed, released, clicked, drag_began, dragged, drag_ended, dropped;

 private:
  void OnFingerEnter(const FingerEvent& event) override { entered(event); }
  void OnFingerExit(const FingerEvent& event) override { exited(event); }
  void OnFingerDown(const FingerEvent& event) override { pressed(event); }
  void OnFingerUp(const FingerEvent& event) override { released(event); }
  void OnClick(const FingerEvent& event) override { clicked(event); }
  void OnDragBegin(const FingerEvent& event) override { drag_began(event); }
  void OnDrag(const FingerEvent& event) override { dragged(event); }
  void OnDragEnd(const FingerEvent& event) override { drag_ended(event); }
  void OnDrop(const FingerEvent& event) override { dropped(event); }
};

}  // namespace engine
