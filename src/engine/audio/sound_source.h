// A sound source is a playback that belongs to a node: it can be authored, and stops when the node is switched off.
// Sounds have no place in the world; whatever should fade with distance sets its own volume.
#pragma once

#include "engine/audio/playback.h"
#include "engine/scene/component.h"

namespace engine {

class SoundSource : public Component, public Playback {
 public:
  AUTHORED(SoundSource, Component, sound, volume, pitch, loop, mute, ignore_pause, group, play_when_enabled);
  BINDABLE(Play, Stop);

  bool play_when_enabled = false;

 protected:
  void OnEnabled() override;
  void OnDisabled() override { Stop(); }
  void OnDestroyed() override { Stop(); }
};

}  // namespace engine
