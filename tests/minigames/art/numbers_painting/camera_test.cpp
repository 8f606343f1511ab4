// The paint scene's camera against the picture's bounds.
#include "engine/render/camera.h"

#include "minigames/art/numbers_painting/camera_touch_zoom.h"
#include "support/support.h"

namespace Game::DrawClub::NumbersPainting::Scripts {
namespace {

Vec2 CameraAt() { return World::FindNode("Camera")->Position(); }

TEST(PaintCamera, AViewWiderThanTheBoundsStaysInTheirMiddleAndANarrowOneIsKeptInside) {
  LoadTestScene(R"(
- {node: Camera, at: [3, 5, -10], Camera: {half_height: 7}, CameraBoundsFitter: {camera: ., maxXY: /Max, minXY: /Min}}
- {node: Max, at: [6, 8]}
- {node: Min, at: [-6, -6]}
)");
  // 16:9 at the full view: wider than the 12 units of the bounds, and just as high as their 14.
  for (int frame = 0; frame < 3; ++frame) {
    RunFrames(1);
    EXPECT_NEAR(CameraAt().x, 0, 1e-4f);
    EXPECT_NEAR(CameraAt().y, 1, 1e-4f);
  }
  const Ref<Camera> camera = World::FindNode("Camera")->Get<Camera>();
  camera->half_height = 1;
  World::FindNode("Camera")->SetPosition(Vec3(9, -9, -10));
  RunFrames(1);
  EXPECT_NEAR(CameraAt().x, 6 - camera->WorldArea().Width() / 2, 1e-3f);
  EXPECT_NEAR(CameraAt().y, -5, 1e-3f);
}

}  // namespace
}  // namespace Game::DrawClub::NumbersPainting::Scripts
