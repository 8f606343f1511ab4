// The sport club's second tutorial: drag the new doll in, hand her a ball, bowl on the lane, and take her into the
// bowling game. All else in the club is switched off until the scene is left, which is how it ends.
#pragma once

#include "clubs/sport/bowling/bowling_ball.h"
#include "clubs/sport/bowling/bowling_place.h"
#include "hub/dolls/panel/characters_ui.h"
#include "model/scenes.h"

namespace Location {
class CameraFollow;
class EntryPointController;
}  // namespace Location

class SetDollInLocation : public TutorialBase {
 public:
  AUTHORED(SetDollInLocation, TutorialBase, _ball, _lane, _shadowGameInLocation, _entryPoint, _cameraPosition,
           _positionToGetInGame, _dollPosition, _dollPositionInLocation, _bowllingShadow, _outlineEntryPoint,
           _startDelay);
  BINDABLE(OnTutorial, Next, StartCamera);

  void SetPanelParent(Ref<Node> panel, Ref<Location::LocationController> controller);
  // Without an avatar's card to drag, it counts as done.
  void OnTutorial();
  void Next();
  void StartCamera();

 private:
  using Doll = Ref<Location::PersonageController>;
  using Card = Game::Characters_UI::Scripts::CharacterContainer;
  enum StepIndex { kPlaceDoll, kGiveBall, kGoToLane, kBowl, kGoToEntry, kPlay };

  void OnDestroyed() override {}

  bool IsAt(StepIndex step) const { return IsTutorialActive() && CurrentStepIndex() == step; }
  void SwitchClubOff();
  void Listen();
  void AddDollSteps();
  void HoldDoll(bool draggable);

  Routine Begin(Ref<Card> card);
  void OnDollCreated(Doll doll);
  void OnItemTaken(Ref<Location::Activity> item);
  void OnDollAtLane();
  Routine LeadToEntry();
  Routine OfferPlay();
  void OnSwitch(Scenes scene);

  Ref<Location::SportClub::BowlingBallActivity> _ball;
  Ref<Location::SportClub::BowlingPlaceController> _lane;
  Ref<Node> _shadowGameInLocation;  // the bowler's spot
  Ref<Location::EntryPointController> _entryPoint;
  Ref<Node> _cameraPosition, _positionToGetInGame;
  Ref<Node> _dollPosition, _dollPositionInLocation;  // where the finger drags her card, and where she then stands
  Ref<Node> _bowllingShadow, _outlineEntryPoint;     // mark the entry point, once it is her turn to go there
  float _startDelay = 1.5f;

  Ref<Game::Characters_UI::Scripts::UIBehaviour> uIBehaviour;
  Ref<Game::Characters_UI::Scripts::Panel> _panel;
  Ref<Game::BottomPanel::LoadDollManager> _dollManager;
  Ref<Location::LocationController> locationController;
  Ref<Location::CameraFollow> _cameraFollow;
  Ref<Button> _playGameButton;
  Doll _personageController;
  RoutineHandle _waiting;
};
