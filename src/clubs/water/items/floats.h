// Lifebuoys and water balls. They stay where they are dropped, and drift when that is the long pool. Also the stack
// that lends out buoys at the slides.
#pragma once

#include "clubs/water/pools/long_pool.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite.h"
#include "hub/items/game_places.h"

namespace engine {
class ClipPlayer;
class Particles;
}  // namespace engine

namespace Location::WaterClub {

// The look of a float: it bobs on water, and has a shadow on land.
class FloatController : public ALongPoolObject, public ContactListener {
 public:
  AUTHORED(FloatController, ALongPoolObject, collisionCollider, anim, shadow, waterRingsParticle);

  void EnableCollisionCollider(bool on);
  void EnableShadow(bool on) { shadow->SetEnabled(on); }
  void EnableOnWaterParticles(bool on);

 protected:
  Ref<ClipPlayer> anim;

 private:
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider> other) override;

  Ref<Collider> collisionCollider;
  Ref<Sprite> shadow;
  Ref<Particles> waterRingsParticle;
};

class LifeBuoyController : public FloatController {
 public:
  AUTHORED(LifeBuoyController, FloatController);
};

class WaterBallController : public FloatController {
 public:
  AUTHORED(WaterBallController, FloatController, spriteRenderer);

  Asset<Picture> GetSprite() const { return spriteRenderer->picture; }
  Ref<Sprite> SpriteRenderer() const { return spriteRenderer; }

 private:
  Ref<Sprite> spriteRenderer;
};

// Sets a float afloat as the scene starts.
class LifeBuoyStartTakerInitializator : public AStartTakerInializator {
 public:
  AUTHORED(LifeBuoyStartTakerInitializator, AStartTakerInializator);
};

class BallStartTakerInitializator : public AStartTakerInializator {
 public:
  AUTHORED(BallStartTakerInitializator, AStartTakerInializator);
};

// What the two kinds of loose float share.
class FloatActivity : public MovableActivity {
 public:
  AUTHORED(FloatActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void OnDragEnd() override;
  void PlayStartDragSound() override;
  void BackOnStart() override;

 protected:
  virtual void ShowHeld(bool held) = 0;

  Ref<FloatController> Controller() const { return Get<FloatController>(); }

 private:
  void OnFirstFrame() override;
  void SetAfloat(Ref<ActivityTaker> pool);

  Vec3 firstStartPosition;
};

// A doll wears it, so the item itself is hidden meanwhile.
class LifeBuoyActivity : public FloatActivity {
 public:
  AUTHORED(LifeBuoyActivity, FloatActivity);

 private:
  void ShowHeld(bool held) override { ShowImages(GetNode(), !held); }
};

class WaterBallActivity : public FloatActivity {
 public:
  AUTHORED(WaterBallActivity, FloatActivity);

 private:
  void ShowHeld(bool held) override;
};

// Unseen while it is at home, where the stack's own pictures stand for it.
class LifeBouyStackActivity : public MovableActivity {
 public:
  AUTHORED(LifeBouyStackActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void PlayStartDragSound() override;

 private:
  void OnCreated() override;
};

class LifeBuoyStackController : public Component {
 public:
  AUTHORED(LifeBuoyStackController, Component, lifeBuoysStack);

  // The buoys hop one after another, to show where to get one.
  void PlayHint();

 private:
  Routine Hint();

  std::vector<Ref<Node>> lifeBuoysStack;
  RoutineHandle _hint;
};

}  // namespace Location::WaterClub
