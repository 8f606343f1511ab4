// The bar's blender. Open its lid, drop fruit in, tap its base and it mixes juice; then carry the jug to the cocktail
// glass, and it pours. While the juice waits to be poured, the base does not answer.
#pragma once

#include "clubs/shared/nearby_loop.h"
#include "engine/animation/clips/clip_player.h"
#include "engine/render/particles/particles.h"
#include "engine/render/sprite.h"
#include "hub/items/activity_taker.h"
#include "hub/items/movable_activity.h"

namespace Location::DanceClub {

class BlenderActivity;
class BlenderDownActivity;

// Sits on the jug, which tilts to pour.
class BlenderController : public Component {
 public:
  AUTHORED(BlenderController, Component, distanceSoundVolumeController, cup, juiseSprite, fruitsSprite, anim,
           activityMovableComponent, activityStaticComponent, pourWaterParticle);

  static constexpr float kPouringSeconds = 3;

  // The lid does not move while the jug mixes or pours.
  void Open();
  void Close();
  void StartPrepare();
  void StopPrepare();
  // Shows the fruit of that id in the jug.
  void SetFruits(int id);
  void EnableFruitsIn(bool enable);
  // The seconds that it pours for: none unless the juice is ready and nothing else goes on.
  float PourOut();
  void StopPouring();

  bool IsOpen() const { return isOpen; }
  bool IsPrepared() const { return prepared; }
  bool IsMixing() const { return startPrepare; }
  bool IsPouring() const { return startPouring; }
  bool IsWithFruits() const { return isWithFruits; }

 private:
  void OnCreated() override;
  void JuiceReady();
  void StartStream();
  void EndPouring();

  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;
  Ref<Node> cup;  // the lid
  Ref<Sprite> juiseSprite;
  std::vector<Ref<Sprite>> fruitsSprite;  // by the fruit's id
  Ref<ClipPlayer> anim;
  Ref<BlenderActivity> activityMovableComponent;
  Ref<BlenderDownActivity> activityStaticComponent;
  Ref<Particles> pourWaterParticle;

  bool isOpen = false, isWithFruits = false, prepared = false, startPrepare = false, startPouring = false;
  NearbyLoop _stream;
};

// The jug: it is carried only while its juice is ready.
class BlenderActivity : public MovableActivity {
 public:
  AUTHORED(BlenderActivity, MovableActivity, blenderController);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;

 private:
  Ref<BlenderController> blenderController;
  Tween pouringOutRoutine;
};

// A tap on the base opens the lid; the next closes it and mixes.
class BlenderDownActivity : public StationaryActivity {
 public:
  AUTHORED(BlenderDownActivity, StationaryActivity, blenderController);

  void Action(Ref<ActivityTaker>) override;
  void BreakAction(Ref<ActivityTaker>) override;

 private:
  Ref<BlenderController> blenderController;
};

class BlenderTopActivity : public StationaryActivity {
 public:
  AUTHORED(BlenderTopActivity, StationaryActivity, blenderController);

  void Action(Ref<ActivityTaker>) override;
  void BreakAction(Ref<ActivityTaker>) override;

 private:
  Ref<BlenderController> blenderController;
};

// The jug's opening, which takes fruit while the lid is up.
class BlenderTaker : public ActivityTaker {
 public:
  AUTHORED(BlenderTaker, ActivityTaker, blenderController);

  bool IsCanUsed(Ref<Node>) override { return blenderController->IsOpen(); }
  void Action(Ref<Activity> target) override;

 private:
  Ref<BlenderController> blenderController;
};

// Where the jug pours.
class CoctailTaker : public ActivityTaker {
 public:
  AUTHORED(CoctailTaker, ActivityTaker);
};

}  // namespace Location::DanceClub
