/*
 * Feeds the steering functions plain vectors and times, without a scene, and checks the heading or
 * the share that comes back.
 */
#include <gtest/gtest.h>

#include "minigames/water/snake/steering.h"

namespace VuvuZedu::Snake {
namespace {

TEST(SnakeSteering, SharpTurnsGoClockwiseAndAReleasedStickKeepsTheHeading) {
  const Vec2 up{0, 1};
  // Up to the limit the stick comes back as it is, even at half length. Exactly at 90 degrees the
  // heading stays. Beyond it she turns a quarter clockwise, even when the stick points down to the
  // left.
  const std::pair<Vec2, Vec2> cases[] = {
      {{0, 0}, up}, {{-1, 0}, up}, {{-0.3f, 0.4f}, {-0.3f, 0.4f}}, {{0, -1}, {1, 0}}, {{-1, -1}, {1, 0}}};
  for (const auto& [stick, stroke] : cases) EXPECT_LT(glm::distance(DirectionInAngle(90, up, stick), stroke), 1e-5f);
}

TEST(SnakeSteering, AStickAlongTheHeadingNeverTurnsHer) {
  for (int degrees = 0; degrees < 360; ++degrees) {
    const Vec2 heading = Direction(static_cast<float>(degrees));
    EXPECT_EQ(DirectionInAngle(90, heading, heading * 0.7f), heading * 0.7f) << degrees;
  }
}

TEST(SnakeSteering, TurningRightRoundNeverLosesTheHeading) {
  Vector2DIrectionInterpolator heading({0, 1});
  // The exact opposite is the hard case, since a straight blend of the two has length zero
  // halfway.
  heading.SetTarget({0, -1});
  EXPECT_NEAR(glm::length(heading.Update(0.5f)), 1, 1e-5f);
}

TEST(SnakeSteering, NobodySwimsWhileTheGameIsPaused) {
  EXPECT_EQ(EasedShare(0.98f, 0), 0);
  EXPECT_NEAR(EasedShare(0.98f, 1 / 60.f) * 60, 2.18f, 0.01f);
}

}  // namespace
}  // namespace VuvuZedu::Snake
