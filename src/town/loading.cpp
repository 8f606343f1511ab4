#include "town/loading.h"

#include <set>

#include "characters/character_config.h"
#include "framework/scenes/scene_loader.h"

namespace {

constexpr float kSecondsPerSkeleton = 0.3f;
constexpr float kSecondsAfterLast = 3;

// A doll for each skeleton: most dolls share one.
std::vector<Character> OneDollPerSkeleton() {
  std::vector<Character> dolls;
  std::set<std::string> seen;
  for (const Asset<CharacterConfig>& config : CharactersSkeletonDataAssetLoader::Config()->CharacterConfigs) {
    if (seen.insert(config->SkeletonDataAssetPath).second) dolls.push_back(config->Character);
  }
  return dolls;
}

}  // namespace

REGISTER(Loading);

// The bar grows over the whole wait, the pause after the last skeleton included, and is full as the menu opens: a bar
// that filled with the skeletons and then stood for three seconds looked stuck.
Routine Loading::WarmUp() {
  const std::vector<Character> dolls = OneDollPerSkeleton();
  const float wait = kSecondsPerSkeleton * static_cast<float>(dolls.size()) + kSecondsAfterLast;
  StartRoutine(Grow(wait));
  // Each is read after its wait, so that the first picture, which comes in with this scene, waits for none.
  for (const Character doll : dolls) {
    co_await Seconds(kSecondsPerSkeleton);
    CharactersSkeletonDataAssetLoader::LoadSkeletonDataAsset(doll);
  }
  co_await Seconds(kSecondsAfterLast);
  UpdateProgressBar(1);
  SceneLoader::SwitchToScene(Scenes::MainMenu);
}

Routine Loading::Grow(float seconds) {
  for (float passed = 0; passed < seconds; passed += Clock::Delta()) {
    UpdateProgressBar(passed / seconds);
    co_await NextFrame();
  }
}
