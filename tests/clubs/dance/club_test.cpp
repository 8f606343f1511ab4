// The dance club as it opens.
#include "engine/render/camera.h"
#include "gameflow/seasons/event_holder.h"
#include "support/support.h"

namespace Location::DanceClub {
namespace {

Vec2 CameraAt() { return Camera::Main()->GetNode()->Position(); }

// In winter the view glides along to the tree by the pillar at the left of the dance floor, at the height that the
// club's camera keeps.
TEST(DanceClub, AVoiceWelcomesHerAndInWinterTheViewGlidesToTheTreeInASecond) {
  for (const bool winter : {false, true}) {
    SCOPED_TRACE(winter ? "in winter" : "out of winter");
    EventHolder::SetEvent(winter ? EventValueType::WinterEvent : EventValueType::NoEvent);
    World::LoadNow("DanceClubLocation");
    RunFrames(2);
    const Vec2 start = CameraAt();
    EXPECT_THAT(Recorded("sound"), testing::Contains("zumclub_41"));
    RunSeconds(0.5);
    if (winter) EXPECT_LT(CameraAt().x, start.x - 0.5f);
    RunSeconds(0.6);
    EXPECT_NEAR(CameraAt().x, winter ? -10.2f : start.x, 0.01f);
    EXPECT_NEAR(CameraAt().y, start.y, 0.01f);
  }
}

}  // namespace
}  // namespace Location::DanceClub
