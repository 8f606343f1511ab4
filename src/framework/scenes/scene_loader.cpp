#include "framework/scenes/scene_loader.h"

#include "framework/utilities/utils.h"

namespace {

void TellSceneLoaded(const std::string& from, const std::string& to) {
  SceneLoader::OnSceneLoaded().Raise(Utils::ToEnum<Scenes>(from), Utils::ToEnum<Scenes>(to));
}

}  // namespace

Scenes SceneLoader::GetCurrentScene() { return Utils::ToEnum<Scenes>(World::ActiveScene()); }

Event<Scenes, Scenes>& SceneLoader::OnSceneLoaded() {
  static Event<Scenes, Scenes> onSceneLoaded;
  World::active_scene_changed.AddOnce(Owner::RunLong(), TellSceneLoaded);
  return onSceneLoaded;
}
