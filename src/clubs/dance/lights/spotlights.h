// The club's lights: spotlights that change colour with a flicker, spotlights that go on changing by themselves, the
// mirror ball, and a toggle that switches whatever the scene binds to it.
#pragma once

#include "engine/animation/clips/clip_player.h"
#include "engine/input/finger_events.h"
#include "engine/prelude.h"
#include "engine/render/sprite.h"

namespace Location::DanceClub {

class Spotlight : public Component {
 public:
  AUTHORED(Spotlight, Component, _color, _spriteRenderers);
  BINDABLE(ResetColor);

  // Glides to it in 0.3 s, dimming by half and back on the way.
  void ChangeColor(Color color);
  void ResetColor() { ChangeColor(startColor); }
  void Enable(bool on);

 protected:
  void OnCreated() override;

  Color _color{1, 1, 1, 1};
  std::vector<Ref<Sprite>> _spriteRenderers;
  Color startColor;
};

// Changes colour every `_timeChange` seconds while it plays: the colours in turn, or any of them at random.
class SpotlightAnimation : public Spotlight {
 public:
  AUTHORED(SpotlightAnimation, Spotlight, _timeChange, _changeColors, byOrder, playOnStart, needOffLight);
  BINDABLE(StartPlay, StopPlay);

  void StartPlay();
  void StopPlay();
  void NewColor();
  bool IsPlaying() const { return _changes.IsRunning(); }

 private:
  void OnFirstFrame() override;
  Routine Change();

  float _timeChange = 1;
  std::vector<Color> _changeColors;
  bool byOrder = true, playOnStart = false, needOffLight = false;
  size_t curentIndex = 0;
  RoutineHandle _changes;
};

// The mirror ball spins and sparkles while it plays.
class LightBallController : public Component {
 public:
  AUTHORED(LightBallController, Component, anim);
  BINDABLE(Play, Stop);

  void Play() { anim->Trigger("Play"); }
  void Stop() { anim->Trigger("Idle"); }

 private:
  Ref<ClipPlayer> anim;
};

// Each press on it flips it between its two states, whose effects are bound in the scene, and clicks as a light switch
// does if it has `idSound`; it starts, silently, in the state it is given.
class ClickItem : public Component, public PressListener {
 public:
  AUTHORED(ClickItem, Component, _isOn, _OnState, _OffState, idSound);

  void Action();
  bool IsOn() const { return _isOn; }

 private:
  void OnFirstFrame() override { Action(); }
  void OnFingerDown(const FingerEvent&) override;

  bool _isOn = false;
  Event<> _OnState, _OffState;
  std::optional<int> idSound;  // of the action sounds of switching on and off
};

}  // namespace Location::DanceClub
