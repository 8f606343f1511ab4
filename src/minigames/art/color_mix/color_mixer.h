// How the brush's paints mix, and how close the mix comes to the colour that the sample asks for.
//
// Two paints mix channel by channel as their root mean square, so red and blue make (0.707, 0, 0.707). A dip only
// decides where the brush is heading: it shows the fresh paint, and two seconds of painting carry it to the mix.
#pragma once

#include "engine/prelude.h"

namespace engine {
class Sprite;
}

namespace ColorMix {

class BrushColorController;
class ColorVariantsGenerator;
class ColorsItem;

class ColorMixer : public Component {
 public:
  AUTHORED(ColorMixer, Component, colorVariantsGenerator, spriteExample, brush, colorMix);

  static float CalculateColorPartAverage(float a, float b);
  static Color GetAverageColor(Color a, Color b, float alpha = 1);
  // The similarity of two colours from 0 to 100, with `random` for the scores of a poor match.
  static int Similarity(Color mix, Color target, int random);

  void StartBlending() { canBlanding = true; }
  // A step of painting.
  void Blending(float seconds);
  void FinishBlending();
  Color GetColorResult() const { return colorResult; }
  Color GetColorMix() const { return colorMix; }
  // How close the mixed colour is to the sample: 0 when the brush never blended, a random 0 to 9 for a poor mix.
  int GetResult() const;

  Event<Color> colorMixed;  // the colour of the next dabs

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void ColorVariantsGenerated(std::vector<Ref<ColorsItem>> bottles, Color target);
  void SetColorVariant(Color color);

  Ref<ColorVariantsGenerator> colorVariantsGenerator;
  Ref<Sprite> spriteExample;
  Ref<BrushColorController> brush;
  Color colorExample, colorCurrent, colorResult;
  Color colorMix = kWhite;
  bool firstStartDone = false;
  bool canBlanding = false;
  float lerpTimer = 0;
};

// Mixes as a painter's eye would, through hue, saturation and value. Nothing mixes with it yet: it only shows, on its
// sprite, what black and blue make.
class SubtractiveColorBlend : public Component {
 public:
  AUTHORED(SubtractiveColorBlend, Component, spriteRenderer);

  static Color BlendColors(Color a, Color b);
  // 100 for the same hue and saturation, whatever the value.
  static int CompareColors(Color a, Color b);

 private:
  void OnFirstFrame() override;

  Ref<Sprite> spriteRenderer;
};

}  // namespace ColorMix
