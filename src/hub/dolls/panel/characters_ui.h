// The root of the doll panel, with the creation screen and the selector: the template hub/dolls/characters_ui.
#pragma once

#include "gameflow/tutorials/tutorial_base.h"
#include "hub/dolls/creation/create_doll_handler.h"
#include "hub/dolls/panel/change_doll.h"

namespace Game::Characters_UI::Scripts {

class CharactersUI : public Component {
 public:
  AUTHORED(CharactersUI, Component, _canvases, LoadDollManager, canvasGroup, ChangeDoll, DollMover, CreateDollHandler,
           TutorialSteps);

  // The canvases are overlays, which need no camera.
  void Initialize(Ref<Camera> canvasCamera, LocationType locationType);
  Ref<AlphaGroup> GetCanvasGroup() const { return canvasGroup; }

  static inline Ref<BottomPanel::LoadDollManager> LoadDollManagerStatic;  // of the panel initialised last

  Ref<BottomPanel::LoadDollManager> LoadDollManager;
  Ref<Location::ChangeDoll> ChangeDoll;
  Ref<Location::DollMover> DollMover;
  Ref<::CreateDollHandler> CreateDollHandler;
  Ref<Game::Scripts::Tutorial::TutorialSteps> TutorialSteps;  // of making a doll

 private:
  std::vector<Ref<Canvas>> _canvases;
  Ref<AlphaGroup> canvasGroup;
};

}  // namespace Game::Characters_UI::Scripts
