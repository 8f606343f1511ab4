// The colour tap: a tap on a swatch of its palette fills the empty bottle under it with the swatch's colour.
#pragma once

#include "clubs/draw/lab/bottles.h"
#include "clubs/shared/nearby_loop.h"
#include "engine/render/sprite.h"
#include "hub/location/sound/distance_sound_volume_controller.h"

namespace Location::DrawClub {

class DiagramColoredItemController : public Component {
 public:
  AUTHORED(DiagramColoredItemController, Component, _spriteRenderer);

  Color GetSpriteColor() const;

  Ref<Sprite> _spriteRenderer;
};

// A swatch. Every tap chooses its colour.
class DiagramColoredItemActivity : public StationaryActivity {
 public:
  AUTHORED(DiagramColoredItemActivity, StationaryActivity, controller);

  void Action(Ref<ActivityTaker> taker) override;

  static inline Event<Color> tapOn;

  Ref<DiagramColoredItemController> controller;
};

class DiagramColorsTapController : public Subscriber {
 public:
  AUTHORED(DiagramColorsTapController, Subscriber, distanceSoundVolumeController, line, lineSpriteRenderer);

  static constexpr float kRunSeconds = 0.2f;

  void TapOn(bool on);
  void SetBottle(Ref<EmptyBottleController> bottle);
  bool IsHasBottle() const { return isHasBottle; }
  const Ref<EmptyBottleController>& TargetBottleController() const { return targetBottleController; }

  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;  // without it, it pours silently
  Ref<Node> line;
  Ref<Sprite> lineSpriteRenderer;

 private:
  void OnCreated() override { line->Deactivate(); }
  void OnEnabled() override { Listen(DiagramColoredItemActivity::tapOn, &DiagramColorsTapController::Pour); }
  void Pour(Color color);

  bool isHasBottle = false;
  Ref<EmptyBottleController> targetBottleController;
  Tween delayStopRoutine;
  NearbyLoop _pouring;
};

// The place of the bottle under the tap.
class DiagramColoredTapTaker : public ActivityTaker {
 public:
  AUTHORED(DiagramColoredTapTaker, ActivityTaker, controller);

  void Action(Ref<Activity> item) override;
  void BreakAction(Ref<Activity> item) override;

  Ref<DiagramColorsTapController> controller;
};

}  // namespace Location::DrawClub
