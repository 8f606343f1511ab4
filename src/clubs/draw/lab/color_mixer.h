// The colour mixer: two colour boxes that bottles give their colour to, a stand for an empty bottle and a button that
// pours the mixture of the boxes into it.
#pragma once

#include "clubs/draw/lab/bottles.h"
#include "clubs/shared/nearby_loop.h"
#include "engine/render/sprite.h"
#include "hub/location/sound/distance_sound_volume_controller.h"

namespace Location::DrawClub {

NAMED_ENUM(ColorMixerBoxType, LEFT, RIGHT);

class ColorMixerMachineController : public Component {
 public:
  AUTHORED(ColorMixerMachineController, Component, distanceSoundVolumeController, leftColorBoxSpriteRenderer,
           rightColorBoxSpriteRenderer, lineSpriteRenderer, line, light, hint);

  void SetLeftBoxColor(Color color);
  void SetRightBoxColor(Color color);
  void SetBoxColor(ColorMixerBoxType box, Color color);
  // The root mean square of the two boxes, opaque.
  void MixColors();
  Color GetMixedColor() const { return mixedColor; }
  void MachineOn(bool on);
  void LightOn(bool on) { light->ActivateIf(on); }
  void HintOn(bool on) { hint->ActivateIf(on); }

  static float CalculateColorPartAverage(float a, float b);
  static Color GetAverageColor(Color a, Color b, float alpha);

  const Ref<EmptyBottleController>& TargetBottleController() const { return targetBottleController; }
  bool IsHasBottle() const { return isHasBottle; }
  void SetBottle(Ref<EmptyBottleController> bottle);
  Color LeftBoxColor() const { return leftBoxColor; }
  Color RightBoxColor() const { return rightBoxColor; }

  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;  // without it, it pours silently
  Ref<Sprite> leftColorBoxSpriteRenderer, rightColorBoxSpriteRenderer, lineSpriteRenderer;
  Ref<Node> line, light, hint;

 private:
  void OnCreated() override;

  Ref<EmptyBottleController> targetBottleController;
  Color leftBoxColor = kWhite, rightBoxColor = kWhite, mixedColor = kWhite;
  bool isHasBottle = false;
  NearbyLoop _pouring;
};

// The button. It takes taps only while a bottle stands ready.
class ColorMixerMachineActivity : public StationaryActivity {
 public:
  AUTHORED(ColorMixerMachineActivity, StationaryActivity, controller);

  static constexpr float kRunSeconds = 0.2f;
  static constexpr char kIdleClick[] = "SFX_machine_button_idle";  // a tap that cannot start it

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  bool IsCanUsed() override { return controller->IsHasBottle(); }

  Ref<ColorMixerMachineController> controller;

 private:
  void OnEnabled() override;
  void OnTouchUp() override;

  Tween delayStopRoutine;
};

// A colour box: a bottle dropped on it gives it its colour, full or not, and goes home.
class ColorBoxMixMachineTaker : public ActivityTaker {
 public:
  AUTHORED(ColorBoxMixMachineTaker, ActivityTaker, colorMixerBoxType, colorMixerMachineController);

  void Action(Ref<Activity> item) override;

  ColorMixerBoxType colorMixerBoxType = ColorMixerBoxType::LEFT;
  Ref<ColorMixerMachineController> colorMixerMachineController;
};

// The stand for the bottle to be filled.
class ColorMixMachineTaker : public ActivityTaker {
 public:
  AUTHORED(ColorMixMachineTaker, ActivityTaker, controller);

  void Action(Ref<Activity> item) override;
  void BreakAction(Ref<Activity> item) override;

  Ref<ColorMixerMachineController> controller;
};

}  // namespace Location::DrawClub
