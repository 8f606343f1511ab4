// The drawing club as it opens.
#include "engine/render/camera.h"
#include "gameflow/seasons/event_holder.h"
#include "support/support.h"

namespace Location::DrawClub {
namespace {

float CameraY() { return Camera::Main()->GetNode()->Position().y; }

// Its winter view lies a little above where the club's camera may look from: the view keeps the club's height.
TEST(DrawClub, AVoiceWelcomesHerAndInWinterTheViewKeepsToWhereTheCameraMayLook) {
  for (const bool winter : {false, true}) {
    SCOPED_TRACE(winter ? "in winter" : "out of winter");
    EventHolder::SetEvent(winter ? EventValueType::WinterEvent : EventValueType::NoEvent);
    World::LoadNow("DrawClubLocation");
    RunFrames(2);
    const float start = CameraY();
    EXPECT_THAT(Recorded("sound"), testing::Contains("zumclub_55"));
    for (int step = 0; step < 13; ++step) {
      RunSeconds(0.1);
      EXPECT_NEAR(CameraY(), start, 0.01f) << step;
    }
  }
}

}  // namespace
}  // namespace Location::DrawClub
