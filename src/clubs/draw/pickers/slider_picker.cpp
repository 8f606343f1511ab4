/*
 * Lets a finger drag a knob along a spectrum and turns its place into a hue. The picker steps a
 * ControlManager, which casts a ray at press and release and marks the control it finds as
 * pressed. The slider polls that flag in its own frame step, moves the knob and raises OnSubmit,
 * and the picker's listener recomputes the colour. Select and Reset must stay paired, because the
 * slider follows the finger for as long as the flag is set.
 */
#include "clubs/draw/pickers/slider_picker.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Location::DrawClub {

REGISTER(BaseControl);
REGISTER(Slider);
REGISTER(ColorPickerSlider);

namespace {

constexpr std::string_view kSliderTag = "Slider";

}  // namespace

void BaseControl::Select(Vec2 pressPosition) {
  Pressed = true;
  PressPosition = pressPosition;
}

void BaseControl::Reset() {
  Pressed = false;
  PressPosition = {};
}

void Slider::OnCreated() {
  Camera = Camera::Main();
  Background = GetNode()->FindChild("Background");
  Knob = GetNode()->FindChild("Knob");
  Refresh();
}

// Measures the background and puts the knob back in the middle. Offset is taken here, so a slider
// that moves sideways needs another Refresh before its knob is placed correctly.
void Slider::Refresh() {
  const auto background = Background->Get<Sprite>();
  const Rect bounds = background->Bounds();
  MaxExtent = bounds.Width() / 2;
  Min = bounds.min.x;
  Max = bounds.max.x;
  Size = static_cast<float>(background->picture->AsTexture()->Width());
  Offset = GetNode()->Position();
  NormalizedValue = 0.5f;
  if (Knob->LocalPosition().x != 0) Knob->SetLocalPosition(Vec3());
  Value = NormalizedValue * (MaxValue - MinValue);
}

void Slider::OnFrame() {
  if (Pressed) {
    SetKnobPosition(Camera->ScreenToWorld(Input::Pointer()).x - Offset.x);
    Submit();
  } else if (PreviousPressed) {
    Submit();
  }
  PreviousPressed = Pressed;
}

// The position is relative to the slider's own x and is held within half the background's width on
// either side. With MaxExtent 2, a position of 1 gives (1 + 2) / 2 * 0.5 = 0.75, and the two ends
// give 0 and 1.
void Slider::SetKnobPosition(float position) {
  Knob->SetPosition(Vec3(Offset.x + std::clamp(position, -MaxExtent, MaxExtent), GetNode()->Position().y, 0));
  NormalizedValue = (Knob->Position().x - Offset.x + MaxExtent) / MaxExtent * 0.5f;
  Value = NormalizedValue * (MaxValue - MinValue);
}

ControlManager::ControlManager() : Camera(Camera::Main()) {
  for (const Ref<Node>& tagged : World::FindAllTagged(kSliderTag)) {
    // A tagged node without a Slider is left out.
    if (const auto slider = tagged->Get<Slider>()) Controls.push_back(slider);
  }
}

Ref<BaseControl> ControlManager::CheckCollider(Ref<engine::Collider> collider) {
  return collider && collider->GetNode()->HasTag(kSliderTag) ? collider->GetNode()->Get<BaseControl>() : nullptr;
}

Ref<BaseControl> ControlManager::ControlUnderFinger(Vec2 finger) {
  // Cleared first, so a ray that meets no control leaves null and not the control of an earlier
  // press.
  ControlBuffer = nullptr;
  for (const CastHit& hit : Physics::CastRay(finger, {}, 0.01f)) {
    if ((ControlBuffer = CheckCollider(hit.collider))) break;
  }
  return ControlBuffer;
}

// Every drag that started ends, wherever the finger is lifted, so that the room is never left held.
void ControlManager::Update() {
  const Vec2 finger = Camera->ScreenToWorld(Input::Pointer());
  if (Input::PointerPressed()) {
    if (const Ref<BaseControl> control = ControlUnderFinger(finger)) {
      startDrag();
      SelectedControl = control;
      // This just sets the flag and the press point; the knob moves in the slider's own OnFrame.
      control->Select(finger);
    }
  } else if (Input::PointerReleased()) {
    // The control under the finger submits here even if the drag began on another one; ending the
    // drag depends on SelectedControl alone.
    if (const Ref<BaseControl> control = ControlUnderFinger(finger)) control->Submit();
    if (SelectedControl) {
      endDrag();
      std::exchange(SelectedControl, nullptr)->Reset();
    }
  }
}

int ColorPickerSlider::Width() const { return SpriteRenderer->picture->AsTexture()->Width(); }

int ColorPickerSlider::Height() const { return SpriteRenderer->picture->AsTexture()->Height(); }

void ColorPickerSlider::OnFirstFrame() {
  _controls = MakeOwned<ControlManager>();
  SpectrumSlider = GetNode()->FindChild("Spectrum")->Get<Slider>();
  // The slider's value serves directly as the hue: 0.5 is 180 degrees, which gives cyan.
  SpectrumSlider->OnSubmit.Add(this, [this] { color = HSBColor(SpectrumSlider->Value, 1, 1, 1).ToColor(); });
}

void ColorPickerSlider::OnFrame() {
  // The manager does not exist until OnFirstFrame has made it.
  if (_controls) _controls->Update();
}

}  // namespace Location::DrawClub
