// What shows the colours chosen on the pickers: a swatch, the swatch beside the ring, and a strip of swatches from
// white to the colour chosen last on any picker.
#pragma once

#include "clubs/draw/pickers/color_pickers.h"
#include "clubs/draw/pickers/slider_picker.h"
#include "engine/render/sprite.h"

namespace Location::DrawClub {

class ColorSwatch : public Component {
 public:
  AUTHORED(ColorSwatch, Component);

  Color GetColor() const;
  void SetColor(Color color);

  Ref<engine::Sprite> Sprite;

 private:
  void OnCreated() override;
};

class ExampleCircle : public Component {
 public:
  AUTHORED(ExampleCircle, Component, ColorPicker);

  Ref<ColorPickerCircle> ColorPicker;
  Ref<ColorSwatch> Selected;

 private:
  void OnCreated() override;
  void OnFrame() override;
};

class StretchColors : public Component {
 public:
  AUTHORED(StretchColors, Component, slider, colorPickerSimple, colorPickerSlider, colorPickerCirle, speed, startColor,
           endColor, sprites);

  // Sprite i of n takes start + (end - start) * i / (n - 1).
  void ResetColors();

  Ref<Slider> slider;
  Ref<ColorPickerSimple> colorPickerSimple;
  Ref<ColorPickerSlider> colorPickerSlider;
  Ref<ColorPickerCircle> colorPickerCirle;
  float speed = 0.1f;
  Color startColor = kWhite, endColor = kWhite;
  std::vector<Ref<engine::Sprite>> sprites;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override { ResetColors(); }
  void StretchTo(Color end);
};

}  // namespace Location::DrawClub
