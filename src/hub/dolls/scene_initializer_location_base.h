// Brings a club up: makes its diamond counter, doll panel and Play button, wires its parts to one another, and puts its
// dolls back. It stands on a node made from hub/dolls/club_dolls, after the club's camera and limits in the scene, and
// finds those by itself. A club that has more to set up derives from it.
#pragma once

#include "hub/dolls/panel/characters_ui.h"
#include "hub/location/cameras/camera_follow.h"
#include "hub/location/cameras/camera_moving.h"
#include "hub/location/entry/play_button_controller.h"

class SportClubTutorial;

namespace Location {

class BackToLocationController;

class SceneInitializerLocationBase : public Subscriber {
 public:
  AUTHORED(SceneInitializerLocationBase, Subscriber, _uiCamera, _ballScale, _diamondsAccrualPrefab, _charactersUIPrefab,
           _playButtonPrefab);

  Ref<Other::DiamondsAccrual> DiamondsAccrual() const { return _diamondsAccrual; }
  Ref<Game::Characters_UI::Scripts::CharactersUI> CharactersUI() const { return _charactersUI; }
  Ref<PlayButtonController> PlayButton() const { return _playButton; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnFirstFrame() override;

  // Once for each installation.
  static void ReportFirstVisit(const std::string& key);
  // Gives it the panel's steps. It does nothing when it has been finished before.
  void StartClubTutorial(SportClubTutorial& tutorial) const;
  // In winter the camera glides to the club's winter view as the club opens, unless a doll has just come back from
  // a game: then the camera stays on her mat.
  void GlideToWinterStart(Vec2 startCameraPos, float seconds) const;

  Ref<LocationController> locationController;
  Ref<CameraMoving> cameraMovintController;
  Ref<CameraFollow> cameraFollowController;

 private:
  void CreateInterface();

  Ref<Camera> _uiCamera;  // none for an interface on overlays
  float _ballScale = 1;
  // The club's interface, made from these as the club opens.
  Ref<Other::DiamondsAccrual> _diamondsAccrualPrefab;
  Ref<Game::Characters_UI::Scripts::CharactersUI> _charactersUIPrefab;
  Ref<PlayButtonActivatorController> _playButtonPrefab;
  Ref<Other::DiamondsAccrual> _diamondsAccrual;
  Ref<Game::Characters_UI::Scripts::CharactersUI> _charactersUI;
  Ref<PlayButtonController> _playButton;
  Ref<BackToLocationController> _back;
};

}  // namespace Location
