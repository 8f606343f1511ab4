/*
 * Sends the button's click and the back key to the same SwitchToScene, and gives both up again
 * when disabled.
 */
#include "events/winter/hooks/back_button.h"

#include "framework/agents/key_listener.h"
#include "framework/scenes/scene_loader.h"

namespace Game::Winter {

REGISTER(BackToPreviousSceneButton);

Scenes PreviousSceneOrMap() {
  // A name that does not parse becomes None and so ends at the map as well.
  const Scenes previous = ParseEnum<Scenes>(SceneLoader::GetPreviousSceneName()).value_or(Scenes::None);
  return previous == Scenes::None ? Scenes::Map : previous;
}

void BackToPreviousSceneButton::OnEnabled() {
  if (button) button->clicked.Add(this, &BackToPreviousSceneButton::SwitchToScene);
  KeyListener::TakeBackKey({this, &BackToPreviousSceneButton::SwitchToScene});
}

void BackToPreviousSceneButton::OnDisabled() {
  if (button) button->clicked.Remove(this);
  KeyListener::RemoveHandler(this);
}

void BackToPreviousSceneButton::SwitchToScene() {
  if (!button || !button->IsEnabled() || SceneLoader::IsLoadingLevel()) return;
  // The disabled button also marks the way as taken: a back key pressed after the tap stops at the
  // check above.
  button->SetEnabled(false);
  SceneLoader::SwitchToScene(PreviousSceneOrMap());
}

}  // namespace Game::Winter
