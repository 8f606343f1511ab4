// Now and then, while a picture is painted, a panel slides in offering one more of the booster the child has fewest
// of, for a rewarded ad. It stays ten seconds, slides out, and comes back after a pause, until the picture is done.
#pragma once

#include "minigames/art/numbers_painting/boosters.h"

namespace engine {
class AlphaGroup;
class Button;
class Image;
class UiRect;
}  // namespace engine

namespace Game::DrawClub::NumbersPainting::Scripts {

struct BoosterSpriteMap {
  Booster booster = Booster::None;
  Asset<Picture> sprite;
  RECORD(booster, sprite);
};

class RewardedBooster : public Component {
 public:
  AUTHORED(RewardedBooster, Component, _boosterSpriteMapping, _boosterImage, _cooldown, _anchoredShowPosition,
           _anchoredHidePosition, _showHideDuration, _showedDuration, _showHidePanelSound);

  void Initialize(const IGameState& gameState, IGameCompletionNotifier& gameCompletionNotifier);
  void TryToBegin();
  void Button_OnClick();
  void AddNewBooster();
  void HidePanel();
  void Disable();
  Booster CurrentBooster() const { return _currentBooster; }

 private:
  void OnCreated() override;
  Routine ShowBoosterPanel();
  void Slide(Vec2 to);

  std::vector<BoosterSpriteMap> _boosterSpriteMapping;
  Ref<Image> _boosterImage;
  float _cooldown = 45;
  Vec2 _anchoredShowPosition, _anchoredHidePosition;
  float _showHideDuration = 0.25f;
  float _showedDuration = 10;
  std::string _showHidePanelSound = "SFX_panel_2_whoosh";

  Booster _currentBooster = Booster::None;
  Ref<engine::Button> _button;
  Ref<AlphaGroup> _canvasGroup;  // takes a tap only while the offer is shown, and only one
  Ref<UiRect> _rectTransform;
  RoutineHandle _showBoosterPanelRoutine;
  Tween _slide;
  const IGameState* _gameState = nullptr;
  bool _isDisabled = false;
};

}  // namespace Game::DrawClub::NumbersPainting::Scripts
