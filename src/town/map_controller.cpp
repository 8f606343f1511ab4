#include "town/map_controller.h"

#include "engine/input/input.h"
#include "engine/platform/settings.h"
#include "framework/agents/delayed_call_handler.h"
#include "framework/scenes/character_transfer_info.h"
#include "framework/scenes/scene_loader.h"
#include "media/audio/audio_controller.h"
#include "media/audio/voice_player.h"
#include "services/analytics/analytics_manager.h"

REGISTER(MapController);

void MapController::SportClub() {
  if (!_goToClub && _tutorial->IsTutorialActive()) _tutorial->NextStep();
  Choose(Scenes::SportClubLocation, "zumclub_2");
}

void MapController::DisableInteractionForClubButtons() {
  for (const Ref<Button>& button : _clubButtons) button->SetInteractive(false);
}

void MapController::OnEnabled() { Input::SetMultiTouch(false); }

void MapController::OnDisabled() { Input::SetMultiTouch(true); }

void MapController::OnFirstFrame() {
  AudioController::PlaySound("zumclub_1", StreamGroup::VOICE);
  CharacterTransferInfo::Reset();
  _tutorial->Init();
  const std::string first_open = "FirstOpen" + _key;
  if (Settings::Has(first_open)) return;
  AnalyticsManager::Log(AnalyticsEvents::LogScreen, _key);
  Settings::SetInt(first_open, 1);
}

void MapController::Choose(Scenes club, std::string_view line) {
  if (std::exchange(_goToClub, true)) return;
  AudioController::PlaySound(_click);
  const float line_seconds = VoicePlayer::PlayVoiceAsSolo(line).TimeLeft();
  // The call outlives the map, so that the club opens even as the map is torn down; but if she has left the map
  // meanwhile, for the menu and maybe the film, the club she chose there no longer calls her away.
  const auto open_club = [club, map = World::ActiveScene()] {
    if (!SceneLoader::IsLoadingLevel() && World::ActiveScene() == map) SceneLoader::SwitchToScene(club);
  };
  DelayedCallHandler::DelayedCall({Owner::RunLong(), open_club}, line_seconds, /*undestroyable=*/true);
  DisableInteractionForClubButtons();
}
