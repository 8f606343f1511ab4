/*
 * Counts how often a tap target reports a failure, once when it is withdrawn and once when its
 * scene is replaced.
 */
#include "engine/scene/world.h"
#include "minigames/sport/gymnastics/targets.h"
#include "support/support.h"

namespace Game::SportClub::Gymnastics {
namespace {

TEST(GymnasticsTarget, AReadyOneFailsWhenWithdrawnButNotWhenTheSceneEnds) {
  // Owned by the test and not by a scene, so it outlives both targets, and a failure raised while
  // the scene is torn down would still be counted.
  const Owned<Object> judge = MakeOwned<Object>();
  int failures = 0;
  const auto ready_target = [&] {
    LoadTestScene("- {template: tap_target}", "minigames/sport/gymnastics");
    const Ref<ClickItem> target = World::Find<ClickItem>();
    target->FailClick.Add(judge.get(), [&](Vec3) { ++failures; });
    RunSeconds(1);
    return target;
  };
  ready_target()->Withdraw();
  EXPECT_EQ(failures, 1);

  const Ref<ClickItem> abandoned = ready_target();
  LoadTestScene("- {node: Club}");
  RunSeconds(5);
  EXPECT_FALSE(abandoned);
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace Game::SportClub::Gymnastics
