/*
 * Replaces the sounds of the PlaySoundComponent on the same node with those listed for the running
 * event, each time this component is enabled. Without an entry for that event the player is left
 * as it is.
 */
#include "gameflow/seasons/game_event_play_sound_component.h"

#include <algorithm>

#include "toolkit/components/sound_components.h"

namespace Game::Scripts::Components {

REGISTER(GameEventPlaySoundComponent);

void GameEventPlaySoundComponent::OnEnabled() {
  const auto entry = std::ranges::find(soundsByGameEvents, EventType(), &SoundsByGameEvent::eventType);
  if (entry == soundsByGameEvents.end()) return;

  const Ref<PlaySoundComponent> player = Get<PlaySoundComponent>();
  // The player is off while its two lists are exchanged, and comes on again with both filled from
  // the same entry. It ends up enabled even if it was off before.
  player->SetEnabled(false);
  player->Sounds().clear();
  for (const Asset<Sound>& sound : entry->sounds) player->Sounds().emplace_back(sound->Name());
  player->AudioClips() = entry->sounds;
  player->SetEnabled(true);
}

}  // namespace Game::Scripts::Components
