// The word that pops up after each throw, with its sound and its particles.
#pragma once

#include "engine/animation/clips/clip_player.h"
#include "engine/render/particles/particles.h"
#include "engine/ui/label.h"
#include "minigames/sport/bowling/bowling_audio_controller.h"

namespace Bowling {

class TextEffects : public Component {
 public:
  AUTHORED(TextEffects, Component, _canvas, _text, _animator, _sounds, _strikeParticle, _spareParticle);

  void ShowFalse(bool isPlayer);
  void ShowSpare(bool isPlayer);
  void ShowStrike(bool isPlayer);
  void ShowSplit(bool isPlayer);  // any hit that leaves pins standing
  void PlayAnimation() { _animator->SetFlag("Show", true); }
  void StopRoutine() { _routine.Stop(); }

 private:
  void OnFirstFrame() override { _canvas->SetEnabled(false); }
  Routine CallOut(std::string word, Ref<Particles> particles);

  Ref<Canvas> _canvas;
  Ref<Label> _text;
  Ref<ClipPlayer> _animator;
  Ref<BowlingAudioController> _sounds;
  Ref<Particles> _strikeParticle, _spareParticle;
  RoutineHandle _routine;
};

}  // namespace Bowling
