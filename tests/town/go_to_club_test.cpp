/*
 * Taps the middle of the screen twice on a scene change that starts out blocked: the first tap
 * only turns the sprite white, and the second makes Map the target scene.
 */
#include "town/go_to_club.h"

#include "framework/scenes/scene_loader.h"
#include "support/touch.h"

namespace {

TEST(GoToClub, WhileBlockedItRaisesItsEventInsteadOfLeaving) {
  LoadTestScene(R"(
    - {node: Camera, at: [0, 0, -10], Camera: {}}
    - node: Club
      Sprite: {}
      BoxCollider: {size: [2, 2]}
      GoToClub: {scene: Map, spriteRenderer: ., blockButton: true, ifUnlock: Unblock})");
  RunFrames();
  const Ref<Sprite> sprite = World::Find<Sprite>();
  EXPECT_NE(sprite->color, kWhite);
  TapAt({640, 360});
  EXPECT_EQ(sprite->color, kWhite);
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());
  TapAt({640, 360});
  EXPECT_EQ(SceneLoader::GetTargetSceneName(), "Map");
}

}  // namespace
