/*
 * Steps small scenes frame by frame and watches what the decor does over time. Drifting things are
 * caught by a jump against their usual direction, which marks a return from the far side. The
 * garland is sampled often enough to collect the names of the clips it plays.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "clubs/shared/light_shows.h"
#include "engine/animation/clips/clip_player.h"
#include "support/support.h"

namespace {

TEST(DriftingDecor, BalloonsAndCloudsComeBackFromTheOtherSide) {
  LoadTestScene(R"(
- {node: Drifter, Sprite: {}, Body: {type: Kinematic}}
- node: Balloons
  BallonsController: {ParentObj: ., BallonTemplates: /Drifter, BallonsCount: 3, UpBound: 2, DownBound: -2, offset_range: 1, min_velocity: 2, max_velocity: 3}
- node: Clouds
  CloudsControler: {ParentObj: ., CloudTemplates: /Drifter, CloudsCount: 3, LeftBound: -2, RightBound: 2, left_margin: 0, right_margin: 1, offset_range: 1, min_velocity: 2, max_velocity: 3}
)");
  const Ref<Node> balloon = World::FindNode("Balloons")->Child(2), cloud = World::FindNode("Clouds")->Child(2);
  RunFrames(2);
  int balloon_returns = 0, cloud_returns = 0;
  for (int frame = 0; frame < 600; ++frame) {
    const float height = balloon->Position().y, x = cloud->Position().x;
    RunFrames(1);
    if (balloon->Position().y < height) {
      ++balloon_returns;
      // Returns land between DownBound -2 and -1, as offset_range is 1: the middle is -1.5, with
      // 0.1 to spare. For clouds, 2 + 1 + 0.5 gives 3.5.
      EXPECT_NEAR(balloon->Position().y, -1.5f, 0.6f);
    }
    if (cloud->Position().x > x) {
      ++cloud_returns;
      EXPECT_NEAR(cloud->Position().x, 3.5f, 0.6f);
    }
  }
  EXPECT_GE(balloon_returns, 3);
  EXPECT_GE(cloud_returns, 3);
}

TEST(Garland, GoesThroughEveryClipButThoseThatAreOff) {
  LoadTestScene(R"(
- node: Lights
  Garland: {animator: .}
  ClipPlayer: {clips: {blink: {length: 0.2}, all_off: {length: 0.2}, chase: {length: 0.2}}}
)");
  std::set<std::string> played;
  RunFrames(2);
  for (int look = 0; look < 40; ++look) {
    // Each look is half a clip long, so no clip slips by between two.
    RunSeconds(0.1f);
    played.emplace(World::Find<ClipPlayer>()->Current());
  }
  EXPECT_THAT(played, testing::ElementsAre("blink", "chase"));
}

}  // namespace
