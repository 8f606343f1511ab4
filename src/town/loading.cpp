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

Routine Loading::WarmUp() {
  const std::vector<Character> dolls = OneDollPerSkeleton();
  for (size_t i = 0; i < dolls.size(); ++i) {
    CharactersSkeletonDataAssetLoader::LoadSkeletonDataAsset(dolls[i]);
    co_await Seconds(kSecondsPerSkeleton);
    UpdateProgressBar(float(i + 1) / float(dolls.size()));
  }
  co_await Seconds(kSecondsAfterLast);
  SceneLoader::SwitchToScene(Scenes::MainMenu);
}
