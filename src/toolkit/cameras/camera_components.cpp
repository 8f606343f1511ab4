/*
 * Sizes a camera to a sprite, moves a node after its target and maps points between cameras by way
 * of the screen. The last two components act per frame, one on the camera's slant and the other on
 * the node's angles.
 */
#include "toolkit/cameras/camera_components.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace Game::Scripts::Common {

REGISTER(CameraFitSprite);
REGISTER(CameraFollow);
REGISTER(PositionCalculation);
REGISTER(NoPositionCalculation);
REGISTER(BetweenCamerasPositionCalculation);

float CameraFitSpriteExtension::CalculateOrthographicSize(Ref<Drawable> sprite, FitType fitType) {
  // Half the width becomes a half height through the aspect: a sprite of 18 by 10 on a 2:1 screen
  // gives 5 by height and 4.5 by width, and Full takes 4.5.
  const float by_height = sprite->Bounds().Height() / 2, by_width = sprite->Bounds().Width() / 2 / Screen::Aspect();
  return fitType == FitType::Vertical     ? by_height
         : fitType == FitType::Horizontal ? by_width
                                          : std::min(by_height, by_width);
}

void CameraFollow::OnLateFrame() {
  if (Target)
    GetNode()->SetPosition(
        glm::mix(Vec2(GetNode()->Position()), Vec2(Target->Position()) - Offset, glm::bvec2(isFollowX, isFollowY)));
}

Vec3 BetweenCamerasPositionCalculation::CalculatePosition(Vec3 position) const {
  if (From && To) return To->ScreenToWorld(From->WorldToScreen(position));
  // Without `From`, the position is already a screen point.
  const Vec2 screen = From ? From->WorldToScreen(position) : position;
  return WithZ(To ? To->ScreenToWorld(screen) : screen);
}

}  // namespace Game::Scripts::Common

REGISTER(CustomProjection);
REGISTER(LookAtObject);

void CustomProjection::OnFrame() {
  Get<Camera>()->slant = -up;
  if (!Input::PointerReleased()) return;
  const Vec2 point = ScreenToWorldPoint(Input::Pointer());
  Log::Info("({}, {})", point.x, point.y);
}

void LookAtObject::OnFrame() {
  const Vec3 way = looakAtObject->Position() - GetNode()->Position();
  GetNode()->SetAngles({AngleOf({std::hypot(way.x, way.z), -way.y}), AngleOf({way.z, way.x}), 0});
}
