// The ball of a game place, which flies by clips while the players' own balls are hidden. Its node has the ClipPlayer
// and the SortGroup; the picture is a child.
#pragma once

#include "engine/prelude.h"

namespace engine {
class Picture;
}

namespace Location {

class GameBall : public Component {
 public:
  AUTHORED(GameBall, Component);

  // Shows it, and starts the clip that answers to the trigger.
  void Fly(const std::string& trigger);
  void Hide() { GetNode()->Deactivate(); }
  void SetBallImage(Asset<Picture> picture);
  void EnableBallImage(bool enable);
  void ChangeOrderInLayer(int order);
};

}  // namespace Location
