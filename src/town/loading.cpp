#include "town/loading.h"

#include "engine/animation/skeleton/skeleton_data.h"
#include "framework/scenes/scene_loader.h"

namespace {

constexpr float kSecondsPerSkeleton = 0.3f;
constexpr float kSecondsAfterLast = 3;

}  // namespace

REGISTER(Loading);

Routine Loading::WarmUp() {
  const std::vector<const ContentEntry*> skeletons = Catalog::List(SkeletonData::kContentKind, "characters");
  for (size_t i = 0; i < skeletons.size(); ++i) {
    Catalog::Load<SkeletonData>(*skeletons[i]);
    co_await Seconds(kSecondsPerSkeleton);
    UpdateProgressBar(float(i + 1) / float(skeletons.size()));
  }
  co_await Seconds(kSecondsAfterLast);
  SceneLoader::SwitchToScene(Scenes::MainMenu);
}
