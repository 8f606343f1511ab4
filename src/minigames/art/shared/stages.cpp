/*
 * Chains stages by handing each one a callback that starts the next.
 */
#include "minigames/art/shared/stages.h"

namespace ConeGame {

REGISTER(GameStage);
REGISTER(SceneController);

void GameStage::Run(Callback<> onComplete) {
  _onComplete = std::move(onComplete);
  Run();
}

void GameStage::Complete() {
  // Emptied before anything is called, so a repeated Complete cannot advance the sequence twice.
  const Callback<> onComplete = std::exchange(_onComplete, {});
  OnComplete();
  if (onComplete) onComplete();
}

void SceneController::Next() {
  if (_enumerator + 1 >= int(_stages.size())) return;
  const Ref<GameStage> stage = _stages[++_enumerator];
  if (stage) stage->Run(Callback<>(this, [this] { Next(); }));
}

}  // namespace ConeGame
