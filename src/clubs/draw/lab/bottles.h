// Paint bottles. A ready-made bottle is always full of its own colour; an empty one is filled at the mixer or the
// colour tap and poured out into the tank. Dropped on a colour box, either gives the box its colour and goes home.
#pragma once

#include "engine/render/sprite.h"
#include "hub/items/activity_taker.h"
#include "hub/items/movable_activity.h"

namespace Location::DrawClub {

// Anything that carries paint.
struct IBottleController {
  virtual ~IBottleController() = default;
  virtual Color PaintColor() const = 0;
  virtual bool IsFull() const = 0;
};

class EmptyBottleController : public Component, public IBottleController {
 public:
  AUTHORED(EmptyBottleController, Component, liquidSpriteRenderer, liquid);

  static constexpr float kPourSeconds = 0.2f;

  Color PaintColor() const override { return paintColor; }
  bool IsFull() const override { return isFull; }

  void SetLiquidColor(Color color);
  void FillLiquid();
  void PourLiquid();
  void StopLiquid() { Tween::KillAll(liquid); }

  Ref<Sprite> liquidSpriteRenderer;
  Ref<Node> liquid;  // its y scale goes from 0, empty, to 1, full

 private:
  void OnCreated() override;

  Color paintColor = kWhite;
  bool isFull = false;
};

class EmptyBottleActivity : public MovableActivity {
 public:
  AUTHORED(EmptyBottleActivity, MovableActivity, controller);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void OnDragEnd() override;
  void PlayStartDragSound() override;
  void PlayEndDragSound() override;

  static inline Event<bool> startBottleDrag;  // whether it is full
  static inline Event<> endBottleDrag;

  Ref<EmptyBottleController> controller;
};

class PaintingBottleController : public Component, public IBottleController {
 public:
  AUTHORED(PaintingBottleController, Component, paintColor);

  Color PaintColor() const override { return paintColor; }
  bool IsFull() const override { return true; }

  Color paintColor = kWhite;
};

class PaintingBottleActivity : public MovableActivity {
 public:
  AUTHORED(PaintingBottleActivity, MovableActivity, controller);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

  Ref<PaintingBottleController> controller;
};

}  // namespace Location::DrawClub
