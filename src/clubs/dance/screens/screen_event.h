// The projector in a season's dress: while its event runs, the screen wears the season's frame and the discs bring
// the season's pictures. On other days nothing changes.
#pragma once

#include "clubs/dance/screens/projector.h"
#include "gameflow/seasons/event_holder.h"

namespace Location::DanceClub {

class ScreenEventController : public Component {
 public:
  AUTHORED(ScreenEventController, Component, type, projector, sprites, defaultSprite, sprite);

  void CheckEvent();

 private:
  void OnCreated() override { CheckEvent(); }

  EventValueType type = EventValueType::WinterEvent;
  Ref<ProjectorController> projector;
  std::vector<Asset<Picture>> sprites;
  Ref<Sprite> defaultSprite;  // the screen
  Asset<Picture> sprite;      // what the screen wears in the event
};

}  // namespace Location::DanceClub
