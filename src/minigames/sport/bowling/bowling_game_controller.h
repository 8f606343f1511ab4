// The bowling scene from start to end: versus screen, opening, match, closing, reward.
#pragma once

#include "gameflow/rounds/characters_preview.h"
#include "minigames/sport/bowling/bowling_manager.h"
#include "minigames/sport/bowling/cut_scene.h"

namespace Bowling {

class BowlingGameController : public Component {
 public:
  AUTHORED(BowlingGameController, Component, _charactersPreview, _bowlingManager, _cutScene);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void ShowCutScene(Character opponent);
  void Finish(bool isWin);

  Ref<CharactersPreview> _charactersPreview;
  Ref<BowlingManager> _bowlingManager;
  Ref<CutScene> _cutScene;
};

}  // namespace Bowling
