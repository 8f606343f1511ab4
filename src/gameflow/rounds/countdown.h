// Three, two, one, go: the template gameflow/countdown. Subscribe to OnComplete, then Activate; it may be run again.
#pragma once

#include "engine/prelude.h"

namespace engine {
class Canvas;
class ClipPlayer;
}  // namespace engine

class Countdown : public Component {
 public:
  AUTHORED(Countdown, Component, _animator, _canvas, OnComplete);
  BINDABLE(Activate);

  void Activate();
  void Complete();

  Event<> OnComplete;

 private:
  static constexpr std::string_view _activationTrigger = "Countdown";  // the animation's trigger

  void OnDestroyed() override;

  Ref<ClipPlayer> _animator;
  Ref<Canvas> _canvas;
  bool _isBannerWasActive = false, _wasCompleted = false;
};

// What the countdown's clip calls.
class AnimationEvents : public Component {
 public:
  AUTHORED(AnimationEvents, Component, _countdown);
  BINDABLE(PlayChangeDigitSound, PlayReadySound, OnComplete);

  void PlayChangeDigitSound();
  void PlayReadySound();
  void OnComplete() { _countdown->Complete(); }

 private:
  Ref<Countdown> _countdown;
};
