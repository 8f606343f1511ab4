/*
 * Places a node with one ruler for each axis, whose origin comes from the view or the safe area
 * and whose unit scales the offset. PlaceIn reads the rulers forwards, from offset to position,
 * and CalculateOffsetForPosition reads them backwards. The base class chooses the moment, creation
 * or the first frame, and the subclasses choose the rectangle.
 */
#include "framework/layout/alignment.h"

#include "framework/layout/safe_area_container.h"

namespace QEL {
namespace {

// Along one axis, a position is `origin` + `unit` × offset. A unit of 0 leaves it where it is.
struct Ruler {
  float origin, unit;

  // The test avoids a division by zero for `none`, whose offset is therefore 0.
  float OffsetOf(float position) const { return unit == 0 ? 0 : (position - origin) / unit; }
};

Ruler Across(const Rect& area, hAlignment h, float current) {
  // Indexed by the enum's value, so the entries must keep the order of hAlignment. In an area from
  // -8 to 8, `centerRelative` with an offset of 0.5 lands on 4.
  const Ruler rulers[] = {
      {current, 0}, {area.min.x, 1}, {area.Center().x, 1}, {area.max.x, 1}, {area.Center().x, area.Width() / 2}};
  return rulers[int(h)];
}

Ruler Upward(const Rect& area, vAlignment v, float current) {
  // World y grows upwards, so `top` starts from the maximum and a negative offset leads into the
  // view: a top of 5 with -1 gives 4.
  const Ruler rulers[] = {
      {current, 0}, {area.max.y, 1}, {area.Center().y, 1}, {area.min.y, 1}, {area.Center().y, area.Height() / 2}};
  return rulers[int(v)];
}

Vec3 PlaceIn(const Rect& area, Vec3 current, hAlignment h, vAlignment v, Vec2 offset) {
  const Ruler x = Across(area, h, current.x), y = Upward(area, v, current.y);
  return {x.origin + x.unit * offset.x, y.origin + y.unit * offset.y, current.z};
}

}  // namespace

REGISTER(AlignmentBase);
REGISTER(Alignment);

Vec2 AlignmentBase::CalculateOffsetForPosition(Vec3 position, Ref<Camera> camera, hAlignment h, vAlignment v) {
  const Rect view = GetScreen::View(camera);
  return {Across(view, h, position.x).OffsetOf(position.x), Upward(view, v, position.y).OffsetOf(position.y)};
}

void AlignmentBase::OnCreated() {
  if (awakeApply) SetAlignment();
}

void AlignmentBase::OnFirstFrame() {
  if (!awakeApply) SetAlignment();
}

void Alignment::SetAlignment() {
  GetNode()->SetPosition(CalculatePosition(GetNode()->Position(), GetScreen::FindCamera(),
                                           relative ? hAlignment::centerRelative : hAlign,
                                           relative ? vAlignment::centerRelative : vAlign, xOffset, yOffset));
}

void Alignment::GetRelativePosition() {
  const Vec2 offset = CalculateOffsetForPosition(GetNode()->Position(), GetScreen::FindCamera(), hAlign, vAlign);
  xOffset = offset.x;
  yOffset = offset.y;
  hAlign = hAlignment::centerRelative;
  vAlign = vAlignment::centerRelative;
}

Vec3 Alignment::CalculatePosition(Vec3 current, Ref<Camera> camera, hAlignment h, vAlignment v, float xOffset,
                                  float yOffset) {
  return PlaceIn(GetScreen::View(camera), current, h, v, {xOffset, yOffset});
}

namespace Utility {

REGISTER(SafeAreaAlignment);

void SafeAreaAlignment::SetAlignment() {
  GetNode()->SetPosition(CalculatePosition(GetNode()->Position(), GetScreen::FindCamera(), hAlign, vAlign, xOffset,
                                           yOffset, relativeSafeArea));
}

Vec3 SafeAreaAlignment::CalculatePosition(Vec3 current, Ref<Camera> camera, hAlignment h, vAlignment v, float xOffset,
                                          float yOffset, bool relativeSafeArea) {
  // Both rectangles are in world units, so offsets keep their meaning whichever is chosen.
  const Rect area = relativeSafeArea ? SafeAreaContainer::InWorld(camera) : GetScreen::View(camera);
  return PlaceIn(area, current, h, v, {xOffset, yOffset});
}

}  // namespace Utility
}  // namespace QEL
