// Gives the PlaySoundComponent on its node other sounds while a seasonal event runs.
#pragma once

#include "engine/audio/sound.h"
#include "gameflow/seasons/event_holder.h"

namespace Game::Scripts::Components {

struct SoundsByGameEvent {
  EventValueType eventType = EventValueType::NoEvent;
  std::vector<Asset<Sound>> sounds;
  RECORD(eventType, sounds);
};

class GameEventPlaySoundComponent : public Component {
 public:
  AUTHORED(GameEventPlaySoundComponent, Component, soundsByGameEvents);

  static EventValueType EventType() { return EventHolder::GetEvent(); }

 private:
  void OnEnabled() override;

  std::vector<SoundsByGameEvent> soundsByGameEvents;
};

}  // namespace Game::Scripts::Components
