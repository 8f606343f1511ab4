/*
 * Turns a click or the back key into a scene switch, by a written name if there is one and
 * otherwise by the enum's. Both components go through GoTo, which drops the request while a
 * transition runs.
 */
#include "framework/scenes/scene_buttons.h"

#include "framework/agents/key_listener.h"
#include "framework/scenes/scene_loader.h"
#include "services/analytics/analytics_manager.h"

namespace {

// Children tap twice, and the loader takes a second switch for a mistake.
void GoTo(const std::string& name, Scenes otherwise) {
  if (!SceneLoader::IsLoadingLevel()) SceneLoader::SwitchToScene(name.empty() ? NameOf(otherwise) : name);
}

}  // namespace

REGISTER(GoToSceneButton);
REGISTER(SwitchBackToScene);

void GoToSceneButton::Click(const FingerEvent&) {
  // Reset before the switch is asked for, so the mode is already 0 when the transition begins.
  if (resetGameMode) AnalyticsManager::game_mode = 0;
  GoTo(safeTarget, target);
}

void SwitchBackToScene::Action() { GoTo(sceneName, target_scene); }

void SwitchBackToScene::OnEnabled() { KeyListener::TakeBackKey({this, &SwitchBackToScene::Action}); }

void SwitchBackToScene::OnDisabled() { KeyListener::RemoveHandler(this); }
