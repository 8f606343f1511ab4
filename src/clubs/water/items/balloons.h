// A balloon is a group of two items: the skin, which is carried to the gas tank while it is flat, and the handle of its
// rope, by which it is carried once it is full. A full one that is let go flies away, and a flat one takes its place.
#pragma once

#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "hub/items/activity_taker.h"
#include "hub/items/movable_activity.h"
#include "media/audio/audio_handler.h"

namespace engine {
class Line;
}

namespace Location::WaterClub {

class HeliosBalonRopeController : public Component {
 public:
  AUTHORED(HeliosBalonRopeController, Component, baloon, bumper, string, targetGroup, maxYPosition);

  // Hangs the handle under the balloon, which has just been filled.
  void Tie();
  void Hold();
  // Takes the whole balloon along with a doll, or with none back to where it was made.
  void SetObjectFollow(Ref<Node> follow);
  void StartFly();
  void PostEventStartDrag() { baloonDragStarted(targetGroup->Position()); }
  bool IsFlying() const { return isFlying; }
  bool IsOnPersonage() const { return isOnPersonage; }

  static inline Event<Vec3> baloonDragStarted;

 private:
  void OnFirstFrame() override { startGroupParent = targetGroup->Parent(); }
  void OnLateFrame() override;

  Ref<Node> baloon, targetGroup, startGroupParent;
  Ref<Collider> bumper;  // what the ceiling stops
  Ref<Line> string;
  float maxYPosition = 0;  // it has gone for good at this height
  bool isFlying = false, isOnPersonage = false;
};

class HeliosRopeBalonActivity : public MovableActivity {
 public:
  AUTHORED(HeliosRopeBalonActivity, MovableActivity, parent);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void BackOnStart() override;

 private:
  void OnCreated() override;

  Ref<SortGroup> parent;  // of the whole balloon
};

class HeliosBaloonController : public Component {
 public:
  AUTHORED(HeliosBaloonController, Component, fullSprite, spriteRenderer, rope);

  void Inflante(Ref<ActivityTaker> tank);
  void LetGo();

 private:
  void OnDestroyed() override;

  Asset<Picture> fullSprite;
  Ref<Sprite> spriteRenderer;  // its node is turned over, and grows
  Ref<HeliosBalonRopeController> rope;
  Ref<ActivityTaker> taker;
  AudioHandler _hiss;
};

class HeliosBaloonActivity : public MovableActivity {
 public:
  AUTHORED(HeliosBaloonActivity, MovableActivity, overrideMAXx, overrideMINx, overrideMAXy, overrideMINy);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void BackOnStart() override;

 private:
  float overrideMAXx = 0, overrideMINx = 0, overrideMAXy = 0, overrideMINy = 0;  // it never leaves the stall
};

class MainBaloonController : public Component {
 public:
  AUTHORED(MainBaloonController, Component, baloonActivity, ropeActivity);

  void Initialize(Ref<ILocationPositionsLimitter> limitter);

 private:
  Ref<MovableActivity> baloonActivity, ropeActivity;
};

class BaloonsCreator : public Subscriber {
 public:
  AUTHORED(BaloonsCreator, Subscriber, baloonTemplates);

  void Initialize(Ref<ILocationPositionsLimitter> limitter) { locationPositionsLimitter = limitter; }
  void CreateBaloon(Vec3 position);

 private:
  void OnEnabled() override { Listen(HeliosBalonRopeController::baloonDragStarted, &BaloonsCreator::CreateBaloon); }

  std::vector<Ref<MainBaloonController>> baloonTemplates;
  Ref<ILocationPositionsLimitter> locationPositionsLimitter;
};

class GasBalloonTaker : public ActivityTaker {
 public:
  AUTHORED(GasBalloonTaker, ActivityTaker);

  void Action(Ref<Activity> target) override { target->Get<HeliosBaloonController>()->Inflante(this); }
};

}  // namespace Location::WaterClub
