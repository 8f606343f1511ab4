/*
 * Drives a paddle with a simulated finger and checks its place, tilt and transparency.
 */
#include "toolkit/components/table_pieces.h"

#include "support/support.h"

namespace {

TEST(PlayerMoving, FollowsTheFingerFromWhereItWasWithinItsBounds) {
  LoadTestScene(R"(
- {node: Camera, at: [0, 0, -10], Camera: {}}
- node: Paddle
  at: [1, 2, 3]
  Sprite: {}
  "::PlayerMoving": {xBounds: [-2, 2], zBounds: [0, 9], rotation: 10, material: ., touchAlfa: 0.5})");
  const Ref<PlayerMoving> paddle = World::Find<PlayerMoving>();
  // The finger lands away from the paddle, which must not jump to it: only later movement counts.
  InputFeed::FingerDown(0, Camera::Main()->WorldToScreen(Vec2(-4, 0)));
  RunFrames(2);
  EXPECT_LT(glm::distance(paddle->GetNode()->Position(), Vec3(1, 2, 3)), 0.01);

  InputFeed::FingerMove(0, Camera::Main()->WorldToScreen(Vec2(0, 1.5f)));
  RunFrames();
  // The finger moved by (4, 1.5). x would become 1 + 4 = 5 and is held at 2; the upward part goes
  // to z, 3 + 1.5 = 4.5; y stays.
  EXPECT_LT(glm::distance(paddle->GetNode()->Position(), Vec3(2, 2, 4.5f)), 0.01);
  // The tilt is x times the rotation setting: 2 * 10.
  EXPECT_NEAR(paddle->GetNode()->Angle(), 20, 0.01);
  EXPECT_GT(paddle->Direction().z, 0.5);
  EXPECT_EQ(paddle->Get<Drawable>()->material.color.a, 0.5f);
}

}  // namespace
