// The drawing club as it opens.
#include "engine/render/camera.h"
#include "gameflow/seasons/event_holder.h"
#include "support/support.h"

namespace Location::DrawClub {
namespace {

float CameraY() { return Camera::Main()->GetNode()->Position().y; }

TEST(DrawClub, AVoiceWelcomesHerAndInWinterTheViewGlidesUpInAMoment) {
  for (const bool winter : {false, true}) {
    SCOPED_TRACE(winter ? "in winter" : "out of winter");
    EventHolder::SetEvent(winter ? EventValueType::WinterEvent : EventValueType::NoEvent);
    World::LoadNow("DrawClubLocation");
    RunFrames(2);
    const float start = CameraY();
    EXPECT_THAT(Recorded("sound"), testing::Contains("zumclub_55"));
    RunSeconds(0.6);
    if (winter) EXPECT_GT(CameraY(), start + 0.05f);
    RunSeconds(0.7);
    EXPECT_NEAR(CameraY(), winter ? 0.2f : start, 0.01f);
  }
}

}  // namespace
}  // namespace Location::DrawClub
