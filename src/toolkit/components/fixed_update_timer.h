// A countdown in physics steps that ticks through its last seconds. It runs while it is enabled.
#pragma once

#include "engine/prelude.h"

namespace Game::Scripts::Common {

class FixedUpdateTimer : public Component {
 public:
  AUTHORED(FixedUpdateTimer, Component, _currentTime, _maxTime, _timeForTick, OnCompleted);
  BINDABLE(Play, SetPause, AddTime, Stop);

  float CurrentTime() const { return _currentTime; }
  float MaxTime() const { return _maxTime; }
  void Play() { SetEnabled(true); }
  void SetPause(bool pause) { SetEnabled(!pause); }
  void AddTime(float seconds);
  void Stop();  // as if the time had run out

  Event<> OnCurrentTimeChanged;  // by AddTime only
  Event<> OnCompleted;

 private:
  static constexpr std::string_view _tickSound = "tick";

  void OnPhysicsStep() override;

  float _currentTime = 0, _maxTime = 0, _timeForTick = 5;
};

}  // namespace Game::Scripts::Common
