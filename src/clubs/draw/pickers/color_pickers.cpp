/*
 * Turns a finger drag over a palette picture into a chosen colour. The texels are copied once at
 * creation, and each frame of a drag moves the selector, reads the texel beneath it and passes an
 * acceptable colour to Choose, which stores it and raises OnSubmit. Subclasses decide where the
 * selector may go, and the colour is read from there and not from the finger.
 */
#include "clubs/draw/pickers/color_pickers.h"

#include "clubs/draw/pickers/hsb_color.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Location::DrawClub {

REGISTER(AColorPicker);
REGISTER(ATexelColorPicker);
REGISTER(ColorPickerCircle);
REGISTER(ColorPickerSimple);

namespace {

// Below this distance the finger is taken to be on the ring's middle, where no direction can be
// computed.
constexpr float kNoDirection = 0.00001f;

float SquaredDifference(Color a, Color b) {
  const Color d = a - b;
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a;
}

// Cut towards zero, and the far edge counted in the last texel.
int TexelIndex(float share, int count) {
  // With 64 texels, a share of 1 gives 64 and is pulled back to 63. A share of -0.01 gives -0.64,
  // which is cut to 0, so a point just short of the near edge still counts as the first texel.
  const int index = static_cast<int>(share * static_cast<float>(count));
  return index == count ? count - 1 : index;
}

}  // namespace

void ATexelColorPicker::OnCreated() {
  Camera = Camera::Main();
  ColorPicker = GetNode()->FindChild("ColorPicker");
  Selector = GetNode()->FindChild("Selector");
  SpriteRenderer = ColorPicker->Get<Sprite>();
  Collider = ColorPicker->Get<engine::Collider>();
  const Texture& texels = *SpriteRenderer->picture->AsTexture();
  _width = texels.Width();
  _height = texels.Height();
  Data.reserve(size_t(_width) * size_t(_height));
  // The x loop must stay the inner one, because TexelColor finds a texel at x + y * width.
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) Data.push_back(texels.At({x, y}));
  }
  color = kWhite;
}

Rect ATexelColorPicker::PictureRect() const { return SpriteRenderer->Bounds(); }

std::optional<IVec2> ATexelColorPicker::TexelAt(Vec2 world) const {
  const Rect picture = PictureRect();
  const Vec2 share = (world - picture.min) / picture.Size();
  const IVec2 texel(TexelIndex(share.x, _width), TexelIndex(share.y, _height));
  if (texel.x < 0 || texel.y < 0 || texel.x >= _width || texel.y >= _height) return std::nullopt;
  return texel;
}

bool ATexelColorPicker::PressedOnPicture() const {
  const Vec2 finger = Camera->ScreenToWorld(Input::Pointer());
  // Goes through the hits until it meets the picture's own collider, so another collider over it
  // does not block the press.
  for (const CastHit& hit : Physics::CastRay(finger, {}, 0.01f)) {
    if (hit.collider == Collider) return true;
  }
  return false;
}

void ATexelColorPicker::OnFrame() {
  if (Input::PointerPressed()) {
    if (PressedOnPicture()) {
      PostEventStartDrag();
      Selected = true;
    }
  } else if (Input::PointerReleased() && Selected) {
    PostEventEndDrag();
    Selected = false;
  }
  if (!Selected || !Input::PointerHeld()) return;
  MoveSelector(Camera->ScreenToWorld(Input::Pointer()));
  const std::optional<IVec2> texel = TexelAt(Selector->Position());
  if (!texel) return;
  const Color chosen = TexelColor(*texel);
  // A refused texel keeps the previous colour and raises no event, though the selector has already
  // moved there.
  if (chosen.a != 1 || SquaredDifference(chosen, kBlack) < kSameColor) return;
  Choose(chosen);
}

void ATexelColorPicker::Choose(Color chosen) {
  color = chosen.WithAlpha(1);
  OnSubmit();
}

// The picture's own rectangle, whatever the picker's size.
void ColorPickerCircle::MoveSelector(Vec2 finger) {
  const Rect picture = PictureRect();
  const Vec2 point = glm::clamp(finger, picture.min, picture.max);
  const Vec2 middle = center->Position();
  const float distance = glm::distance(point, middle);
  const Vec2 direction = distance > kNoDirection ? (point - middle) / distance : Vec2();
  // The radius grows with the picker: 0.4 at a world scale of 2 puts the selector 0.8 from the
  // middle. With no direction it sits on the middle itself.
  Selector->SetPosition(Vec3(middle + direction * radius * GetNode()->WorldScale().x, 0));
}

void ColorPickerSimple::MoveSelector(Vec2 finger) {
  const Rect picture = PictureRect();
  Selector->SetPosition(Vec3(glm::clamp(finger, picture.min, picture.max), 0));
}

void ColorPickerSimple::Choose(Color chosen) {
  color = chosen.WithAlpha(1);
  HSBColor opposite = HSBColor::FromColor(color);
  // Half a turn round the hue circle, kept within 0 to 1: 0.75 becomes 0.25 and 0.2 becomes 0.7.
  // Both colours are stored before OnSubmit, so listeners read a matching pair.
  opposite.h = opposite.h > 0.5f ? opposite.h - 0.5f : opposite.h + 0.5f;
  opposite.a = 1;
  oppositeColor = opposite.ToColor();
  OnSubmit();
}

}  // namespace Location::DrawClub
