// Three components of a few lines each.
#pragma once

#include "framework/framework.h"

namespace QEL {

// Turns its node about its own axes by so many degrees in each frame, however long that is.
class EndlessRotation : public Component {
 public:
  AUTHORED(EndlessRotation, Component, current_speed);

  Vec3 speed() const { return current_speed; }
  void SetSpeed(Vec3 speed) { current_speed = speed; }

 private:
  void OnFrame() override { GetNode()->TurnBy(current_speed); }

  Vec3 current_speed{0, 0, 1};
};

namespace Utility {

class DestroyWithDelay : public Component {
 public:
  AUTHORED(DestroyWithDelay, Component, seconds);
  BINDABLE(OnStart);

  void OnStart() { GetNode()->DestroyAfter(seconds); }

  float seconds = 3;
};

// Marks content that must no longer be used: it complains, and switches its node off.
class ObsoletedTemplateComponent : public Component {
 public:
  AUTHORED(ObsoletedTemplateComponent, Component, comment);

 private:
  void OnFirstFrame() override;

  std::string comment;
};

}  // namespace Utility
}  // namespace QEL
