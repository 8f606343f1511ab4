// The paint scene's camera against the picture's bounds.
#include "engine/render/camera.h"

#include "engine/platform/platform.h"
#include "engine/render/screen.h"
#include "minigames/art/numbers_painting/camera_touch_zoom.h"
#include "support/support.h"
#include "support/touch.h"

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

// A computer is played with its mouse, a phone with a finger: either pans the view once it is zoomed in, and the
// picture follows the hand, but neither moves the full view.
TEST(PaintCamera, TheMouseOnAComputerAndAFingerOnAPhonePanOnlyAZoomedView) {
  for (const PlatformKind kind : {PlatformKind::Desktop, PlatformKind::Android}) {
    SCOPED_TRACE(kind == PlatformKind::Desktop ? "computer" : "phone");
    Platform::SetKind(kind);
    LoadTestScene("- {node: Camera, at: [0, 0, -10], Camera: {half_height: 5}, CameraTouchZoom: {camera: .}}");
    const Ref<CameraTouchZoom> zoom = World::FindNode("Camera")->Get<CameraTouchZoom>();
    zoom->Initialize();
    const Vec2 middle = Vec2(Screen::Size()) / 2.f;
    const auto drag = [&] {
      if (kind != PlatformKind::Desktop) return DragFinger(middle, middle + Vec2(120, 0));
      InputFeed::MouseDown(middle);
      RunFrames();
      for (int step = 1; step <= 6; ++step) {
        InputFeed::MouseMove(middle + Vec2(20.f * float(step), 0));
        RunFrames();
      }
      InputFeed::MouseUp(middle + Vec2(120, 0));
      RunFrames();
    };
    drag();
    EXPECT_NEAR(CameraAt().x, 0, 1e-4f);
    zoom->OnPinch(middle, 1, 2);
    const float zoomed_at = CameraAt().x;
    drag();
    EXPECT_LT(CameraAt().x, zoomed_at - 0.1f);
  }
  Platform::SetKind(PlatformKind::Android);
}

}  // namespace
}  // namespace Game::DrawClub::NumbersPainting::Scripts
