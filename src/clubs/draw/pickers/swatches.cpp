/*
 * Shows picked colours on swatches by two routes: the example swatch polls its picker each frame,
 * while the strip listens to the pickers' submit events and repaints its whole gradient.
 */
#include "clubs/draw/pickers/swatches.h"

#include "engine/render/sprite.h"

namespace Location::DrawClub {

REGISTER(ColorSwatch);
REGISTER(ExampleCircle);
REGISTER(StretchColors);

void ColorSwatch::OnCreated() { Sprite = Get<engine::Sprite>(); }

Color ColorSwatch::GetColor() const { return Sprite->color; }

void ColorSwatch::SetColor(Color color) { Sprite->color = color; }

void ExampleCircle::OnCreated() { Selected = GetNode()->FindChild("Selected")->Get<ColorSwatch>(); }

void ExampleCircle::OnFrame() {
  if (Selected->GetColor() != ColorPicker->GetColor()) Selected->SetColor(ColorPicker->GetColor());
}

// The slider's own picker may hear the slider only after this does: the strip then catches up at the release.
void StretchColors::OnEnabled() {
  // The event carries no colour, so colorPickerSlider must be set wherever slider is.
  if (slider) slider->OnSubmit.Add(this, [this] { StretchTo(colorPickerSlider->GetColor()); });
  if (colorPickerSimple) colorPickerSimple->OnSubmit.Add(this, [this] { StretchTo(colorPickerSimple->GetColor()); });
  if (colorPickerCirle) colorPickerCirle->OnSubmit.Add(this, [this] { StretchTo(colorPickerCirle->GetColor()); });
}

// Mirrors OnEnabled, so that enabling again does not leave a second set of listeners.
void StretchColors::OnDisabled() {
  if (slider) slider->OnSubmit.Remove(this);
  if (colorPickerSimple) colorPickerSimple->OnSubmit.Remove(this);
  if (colorPickerCirle) colorPickerCirle->OnSubmit.Remove(this);
}

void StretchColors::StretchTo(Color end) {
  // The authored start colour lasts until the first pick, then gives way to white.
  startColor = kWhite;
  endColor = end;
  ResetColors();
}

void StretchColors::ResetColors() {
  const size_t count = sprites.size();
  for (size_t i = 0; i < count; ++i) {
    // A single sprite takes the start colour, which avoids dividing by zero. With five sprites
    // ending in red, the second has t = 0.25 and shows (1, 0.75, 0.75).
    const float t = count > 1 ? std::clamp(float(i) / float(count - 1), 0.f, 1.f) : 0.f;
    sprites[i]->color = startColor + (endColor - startColor) * t;
  }
}

}  // namespace Location::DrawClub
