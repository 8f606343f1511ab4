// The town map. It greets the player; a club's button says the club's name, and opens it once that has been said.
#pragma once

#include "engine/audio/sound.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "gameflow/tutorials/tutorial_base.h"
#include "model/scenes.h"

class MapController : public Component {
 public:
  AUTHORED(MapController, Component, _tutorial, _click, _clubButtons, _key);
  BINDABLE(SportClub, DanceClub, WaterClub, ArtClub);

  // Only the first choice counts.
  void SportClub();  // the only one that advances the tutorial
  void DanceClub() { Choose(Scenes::DanceClubLocation, "zumclub_3"); }
  void WaterClub() { Choose(Scenes::WaterClubLocation, "zumclub_5"); }
  void ArtClub() { Choose(Scenes::DrawClubLocation, "zumclub_4"); }
  void DisableInteractionForClubButtons();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void Choose(Scenes club, std::string_view line);

  Ref<TutorialBase> _tutorial;
  Asset<Sound> _click;
  std::vector<Ref<Button>> _clubButtons;
  std::string _key = "Map_Tutorial";
  bool _goToClub = false;
};
