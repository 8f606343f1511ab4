// Lights that run through their patterns by themselves for as long as the scene lasts.
#pragma once

#include "engine/prelude.h"

namespace engine {
class ClipPlayer;
class Particles;
}  // namespace engine

// Plays each clip of its animator a few times and goes on to the next. Clips with "off" in their names are left out.
class Garland : public Component {
 public:
  AUTHORED(Garland, Component, animator);
  BINDABLE(ChangeToNextAnimation, StopPlayCycleAnimationSequence);

  void ChangeToNextAnimation();
  void StopPlayCycleAnimationSequence() { _playCycleAnimationSequence.Stop(); }

 private:
  void OnFirstFrame() override;
  Routine PlayCycleAnimationSequence();

  Ref<ClipPlayer> animator;
  std::vector<std::string> animationClips;
  size_t _currentAnimIndex = 0;
  RoutineHandle _playCycleAnimationSequence;
};

// A piano whose keys glow in runs and chords, while its light buttons twinkle.
class GlowingPianoKeys : public Component {
 public:
  AUTHORED(GlowingPianoKeys, Component, _pfxPianoKeys, _pfxPianoLightButtons);

  using Chord = std::array<int, 3>;
  void CheckAuthoring() override;

 private:
  void OnFirstFrame() override;
  Routine PlayKeys();
  Routine PlayRunUpAndDown();
  Routine PlayChords(std::span<const Chord> chords);
  Routine PlayChord(Chord chord);
  Routine PlayLeftHand();
  Routine PlayLightButtons();

  std::vector<Ref<Particles>> _pfxPianoKeys, _pfxPianoLightButtons;
};
