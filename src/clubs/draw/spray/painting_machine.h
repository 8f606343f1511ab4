// The spray corner: a tank that takes its colour from a bottle poured into it, and a spray can that sprays that colour
// on the figure standing on the painter table, while a finger or a doll holds it.
#pragma once

#include "clubs/shared/nearby_loop.h"
#include "engine/render/particles/particles.h"
#include "engine/render/sprite.h"
#include "hub/items/activity_taker.h"
#include "hub/items/movable_activity.h"
#include "hub/location/sound/distance_sound_volume_controller.h"

namespace Location::DrawClub {

class PaintingFigureController;

class PaintingSprayController : public Component {
 public:
  AUTHORED(PaintingSprayController, Component, distanceSoundVolumeController, sprayParticle, placeTaker);

  void ActivatePainting(bool on);
  void SetTargetColor(Color color);
  void SetTargetFigure(Ref<PaintingFigureController> figure) { targetFigure = figure; }
  void AutoColoredTargetFigure(float time);
  void BreakAutoColoredTaretFigure();

  const Ref<ActivityTaker>& PlaceTaker() const { return placeTaker; }
  Color TargetColor() const { return targetColor; }
  const Ref<PaintingFigureController>& TargetFigure() const { return targetFigure; }
  bool IsSpraying() const { return _spraying; }

  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;  // without it, it sprays silently
  Ref<Particles> sprayParticle;
  Ref<ActivityTaker> placeTaker;  // the spray easel

 private:
  void OnCreated() override;

  Ref<PaintingFigureController> targetFigure;
  Color targetColor = kWhite;
  bool _spraying = false;
  NearbyLoop _hiss;
};

class PaintingSprayActivity : public MovableActivity {
 public:
  AUTHORED(PaintingSprayActivity, MovableActivity, controller);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void OnDragEnd() override;

  Ref<PaintingSprayController> controller;
};

// The tank.
class PaintingMachineController : public Component {
 public:
  AUTHORED(PaintingMachineController, Component, sprayController, liquidInBottleSpriteRenderer, liquidSpriteRenderer,
           bottle, hint);

  // Its paint is always opaque, whatever the bottle's.
  void SetColor(Color color);
  void ShowBottle(bool show) { bottle->ActivateIf(show); }
  void HintOn(bool on) { hint->ActivateIf(on); }
  Color TargetColor() const { return targetColor; }

  Ref<PaintingSprayController> sprayController;
  Ref<Sprite> liquidInBottleSpriteRenderer, liquidSpriteRenderer;
  Ref<Node> bottle, hint;

 private:
  void OnCreated() override;

  Color targetColor = kWhite;
};

// The tank's place for a bottle. Whatever bottle is dropped on it has already poured itself out, so even one that
// was never filled gives its colour: white.
class PaintingMachineTaker : public ActivityTaker {
 public:
  AUTHORED(PaintingMachineTaker, ActivityTaker, controller);

  void Action(Ref<Activity> item) override;
  void BreakAction(Ref<Activity> item) override;

  Ref<PaintingMachineController> controller;

 private:
  void OnEnabled() override;
};

}  // namespace Location::DrawClub
