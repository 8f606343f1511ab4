/*
 * Builds one looping tutorial out of the finger gestures and lets touches control it. The scene's
 * points become a path, whose ends serve the gestures that need one or two places. On each
 * tutorial update the number of touches is compared with the last one seen, so holding a finger
 * down acts only once.
 */
#include "engine/input/input.h"
#include "gameflow/finger/finger_tutorial.h"

namespace QEL_Tutorials {

// Goes through all the gestures, between the first and the last of its points. A press hides or shows the finger, and
// a second finger moves on to the next gesture.
class Test : public Component {
 public:
  AUTHORED(Test, Component, _points);

 private:
  static constexpr int kPasses = 1000;
  static constexpr float kDragSeconds = 2;

  void OnCreated() override {
    FingerManager::Init();
    const std::vector<Place> path(_points.begin(), _points.end());
    // At least one point is required: the checked access throws on an empty path before its last
    // element is read. With a single point both ends coincide.
    const Place from = path.at(0), to = path.back();
    _tutorial = MakeOwned<FingerTutorial>(
        Drag(path, kDragSeconds), Drag(path, kDragSeconds, PathShape::CatmullRom), DragNDrop(from, to, kDragSeconds),
        DragNDrop(path, kDragSeconds, PathShape::CatmullRom), Tap(from), Tap(to, true), TapNHold(from, kDragSeconds),
        Point(from, Directions::Up), Point(to, Directions::Left), Swipe(from, Directions::Up),
        Swipe(from, Directions::Down), Swipe(from, Directions::Left), Swipe(from, Directions::Right), Swipe(from, to),
        Twist(to, RotationType::ClockWise), Twist(to, RotationType::CounterClockWise), Shake(from),
        Zoom(to, ZoomType::In), Zoom(to, ZoomType::Out), Wipe(from), DoubleTap(to),
        Circle(from, RotationType::ClockWise));
    _tutorial->SetLoops(kPasses).OnUpdate({this, &Test::AnswerFingers}).Play();
  }

  void AnswerFingers() {
    const int fingers = Input::TouchCount(Input::Reader::Interface);
    // The new number is stored even when nothing follows. Going from 0 to 1 toggles the finger and
    // from 1 to 2 moves on, while lifting back to 1 does nothing but lets the next second touch
    // count.
    if (fingers <= std::exchange(_fingers, fingers)) return;
    if (fingers > 1) {
      _tutorial->NextStep();
    } else if (_tutorial->GetFinger()->IsShown()) {
      _tutorial->Hide();
    } else {
      _tutorial->Show();
    }
  }

  std::vector<Ref<Node>> _points;
  Owned<FingerTutorial> _tutorial;
  int _fingers = 0;
};

REGISTER(Test);

}  // namespace QEL_Tutorials
