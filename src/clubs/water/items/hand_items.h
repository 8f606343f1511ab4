// What the club has for a doll's hands, floats aside.
#pragma once

#include "engine/render/sprite.h"
#include "hub/items/movable_activity.h"

namespace Location::WaterClub {

// The doll shows her own while she has it. The eaten one is seen again only when it is back on the counter.
class IceCreamActivity : public MovableActivity {
 public:
  AUTHORED(IceCreamActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;

 private:
  void OnCreated() override;
};

class SwimBoardActivity : public MovableActivity {
 public:
  AUTHORED(SwimBoardActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void PlayStartDragSound() override;
};

class VolleyBallActivity : public MovableActivity {
 public:
  AUTHORED(VolleyBallActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void PlayStartDragSound() override;
};

// The look of a volleyball, which the court's game ball takes on while she plays with it.
class VolleyBallController : public Component {
 public:
  AUTHORED(VolleyBallController, Component, spriteRenderer);

  Asset<Picture> GetSprite() const { return spriteRenderer->picture; }
  Ref<Sprite> SpriteRenderer() const { return spriteRenderer; }

 private:
  Ref<Sprite> spriteRenderer;
};

}  // namespace Location::WaterClub
