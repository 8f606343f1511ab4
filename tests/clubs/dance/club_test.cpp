// The dance club as it opens.
#include "engine/render/camera.h"
#include "gameflow/seasons/event_holder.h"
#include "support/support.h"

namespace Location::DanceClub {
namespace {

float CameraY() { return Camera::Main()->GetNode()->Position().y; }

TEST(DanceClub, AVoiceWelcomesHerAndInWinterTheViewGlidesUpInASecond) {
  for (const bool winter : {false, true}) {
    SCOPED_TRACE(winter ? "in winter" : "out of winter");
    EventHolder::SetEvent(winter ? EventValueType::WinterEvent : EventValueType::NoEvent);
    World::LoadNow("DanceClubLocation");
    RunFrames(2);
    const float start = CameraY();
    EXPECT_THAT(Recorded("sound"), testing::Contains("zumclub_41"));
    RunSeconds(0.5);
    if (winter) EXPECT_GT(CameraY(), start + 0.05f);
    RunSeconds(0.6);
    EXPECT_NEAR(CameraY(), winter ? 1 : start, 0.01f);
  }
}

}  // namespace
}  // namespace Location::DanceClub
