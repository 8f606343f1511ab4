// A craft played in stages, one after another: each stage does its own work and says when it is done.
#pragma once

#include "engine/prelude.h"
#include "media/audio/playing_sound.h"

namespace ConeGame {

class GameStage : public Component {
 public:
  AUTHORED(GameStage, Component, OnComplete);

  // Remembers what to call when done, and starts.
  void Run(Callback<> onComplete);
  // Tells the scene, and the sequence once.
  void Complete();

  void StartIdling() { StopIdling(); }
  void StopIdling() { _idling.Stop(); }
  PlayingSound PlayStartSound() { return {}; }

  Event<> OnComplete;

 protected:
  virtual void Run() = 0;

  Callback<> _onComplete;
  RoutineHandle _idling;
};

// Runs its stages in their order as the scene starts, each once. One that never completes ends the sequence there.
class SceneController : public Component {
 public:
  AUTHORED(SceneController, Component, _stages);

  void Next();
  // -1 before the first.
  int Current() const { return _enumerator; }

 private:
  void OnFirstFrame() override { Next(); }

  std::vector<Ref<GameStage>> _stages;
  int _enumerator = -1;
};

}  // namespace ConeGame
