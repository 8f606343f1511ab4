/*
 * Opens a club in stages. OnCreated finds the scene's controllers, hands them and the doll factory
 * to the components on its own node, and then copies the interface from its prefabs. OnFirstFrame
 * loads the spawn points, puts the saved dolls back and turns to the cabinet used last. Dolls are
 * therefore restored only after the factory, the position holder and the panel have been wired up.
 */
#include "hub/dolls/scene_initializer_location_base.h"

#include "engine/platform/settings.h"
#include "framework/scenes/scene_loader.h"
#include "framework/scenes/scenes_getter.h"
#include "gameflow/seasons/event_holder.h"
#include "hub/dolls/balls/character_balls_generator.h"
#include "hub/dolls/balls/reward_placers.h"
#include "hub/dolls/bonuses/diamond_bonuses_generator.h"
#include "hub/dolls/spawning/characters_creator_on_first_launch.h"
#include "hub/dolls/spawning/dolls_creation_position_holder.h"
#include "hub/dolls/spawning/load_doll_on_scene_manager.h"
#include "hub/dolls/tutorial/sport_club_tutorial.h"
#include "hub/location/entry/entry_point_controller.h"
#include "services/analytics/analytics_manager.h"

namespace Location {

REGISTER(SceneInitializerLocationBase);

void SceneInitializerLocationBase::OnCreated() {
  locationController = World::Find<LocationController>();
  cameraMovintController = World::Find<CameraMoving>();
  cameraFollowController = World::Find<CameraFollow>();
  const Ref<ModifiedCharactersFactory> factory = Get<ModifiedCharactersFactory>();

  factory->Initialize(locationController);
  Get<DollsCreationPositionHolder>()->Initialize(locationController);
  Get<LoadDollOnSceneManager>()->Initialize(factory);
  cameraMovintController->Initialize(locationController);
  cameraFollowController->Initialize(locationController);
  Get<MastersSetter>()->Initialize(factory);
  Get<OutfitGenerator>()->Initialize(locationController);
  Get<DamondBonuses::DiamondBonusesGenerator>()->Initialization();
  // Must run before CreateInterface: it enters the first-launch avatars in the registry, from
  // which the panel makes its cards.
  Get<Game::AllLocations::Scripts::CharactersCreatorOnFirstLaunch>()->Initialize();
  CreateInterface();
  Get<CharacterBalls::CharacterBallsGenerator>()->Initialization(Vec3(_ballScale));
}

void SceneInitializerLocationBase::CreateInterface() {
  // Made before the panel, because CreateDollHandler is given it below.
  _diamondsAccrual = MakeCopy(_diamondsAccrualPrefab);
  _diamondsAccrual->SetMainCamera();
  _diamondsAccrual->SetUICamera(_uiCamera);

  const LocationType club = ScenesGetter::GetLocationByScene(SceneLoader::GetCurrentScene());
  _charactersUI = MakeCopy(_charactersUIPrefab);
  _charactersUI->Initialize(_uiCamera, club);
  // DollMover calls the factory without a check, so it must have it before a card can be dropped.
  _charactersUI->DollMover->Initialize(Get<ModifiedCharactersFactory>());
  _charactersUI->ChangeDoll->Initialize(Get<ModifiedCharactersFactory>());
  _charactersUI->CreateDollHandler->Initialize(club);
  _charactersUI->CreateDollHandler->SetDiamondAccrual(_diamondsAccrual);

  const auto activator = MakeCopy(_playButtonPrefab);
  // Inactive nodes are searched too, so the button is found even when the prefab has it switched
  // off.
  _playButton = activator->FindBelow<PlayButtonController>(Inactive::Include);
  _playButton->InitializeOnStart(Get<LoadDollOnSceneManager>());
  activator->Initialize(_uiCamera, _playButton, World::Find<LocationUIController>());
}

void SceneInitializerLocationBase::OnEnabled() {
  // The counter's canvas stops catching from the moment the Play button is shown until it is
  // hidden.
  Listen(PlayButtonController::show, [this](Vec3) { _diamondsAccrual->Get<Canvas>()->catches = false; });
  Listen(PlayButtonController::OnHide, [this] { _diamondsAccrual->Get<Canvas>()->catches = true; });
}

void SceneInitializerLocationBase::OnFirstFrame() {
  // Has to come before the dolls are loaded, since each of them asks the holder for a free
  // position. Without it there would be neither points nor an area to choose from.
  Get<DollsCreationPositionHolder>()->Load();
  Get<LoadDollOnSceneManager>()->Load();
  const Ref<BackToLocationController> back = World::Find<BackToLocationController>();
  _back = back;
  // By now the saved dolls are in the club.
  back->FocusOnLastCabinet();
  back->SetPersonageOnPosition();
  _charactersUI->ChangeDoll->StartVisualization();
}

void SceneInitializerLocationBase::GlideToWinterStart(Vec2 startCameraPos, float seconds) const {
  // _back is empty until OnFirstFrame has run. Before that only the event decides, so a club that
  // wants a returning doll to hold the camera has to call this after the base OnFirstFrame.
  if (EventHolder::GetEvent() != EventValueType::WinterEvent || (_back && _back->BroughtADollBack())) return;
  cameraFollowController->GlideTo(startCameraPos, seconds);
}

void SceneInitializerLocationBase::ReportFirstVisit(const std::string& key) {
  // A key of "Gym" is kept as "FirstOpenGym". The mark lies in the settings, so later openings
  // return early.
  const std::string visited = "FirstOpen" + key;
  if (Settings::Has(visited)) return;
  AnalyticsManager::Log(AnalyticsEvents::LogScreen, key);
  Settings::SetInt(visited, 1);
}

void SceneInitializerLocationBase::StartClubTutorial(SportClubTutorial& tutorial) const {
  // Needs _charactersUI, which exists once OnCreated has run. The panel's steps are added behind
  // those that the tutorial already holds, and all is in place before Init.
  tutorial.CreatePersonController = _charactersUI->CreateDollHandler->CreatePersonController();
  std::ranges::copy(_charactersUI->TutorialSteps->Steps(), std::back_inserter(tutorial.Steps));
  tutorial.Init();
}

}  // namespace Location
