// Tapping fingers over the buttons that a hesitating player should press.
#pragma once

#include "gameflow/finger/finger_tutorial.h"

namespace Game::DanceClub::DanceBattle::Scripts::InputSystems {

class InputTutorial : public Component {
 public:
  AUTHORED(InputTutorial, Component, _fingerScale);

  // One more finger. With a parent, it stays on that as it moves.
  void ActivateNewTutorial(Ref<Node> target, Ref<Node> parent = {});
  void ClearAll();

 private:
  Vec3 _fingerScale{0.5f, 0.5f, 0};
  std::vector<Owned<QEL_Tutorials::FingerTutorial>> _fingerTutorials;
};

}  // namespace Game::DanceClub::DanceBattle::Scripts::InputSystems
