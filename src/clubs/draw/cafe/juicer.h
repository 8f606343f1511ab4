// The café's juicer: a glass from the stack goes under its spout, and a tap on its button pours for a moment.
#pragma once

#include "clubs/shared/nearby_loop.h"
#include "hub/items/activity_taker.h"
#include "hub/items/movable_activity.h"
#include "hub/location/sound/distance_sound_volume_controller.h"

namespace Location::DrawClub {

class JuiserController : public Component {
 public:
  AUTHORED(JuiserController, Component, line, isHasGlass);

  void EnableLine(bool enable);
  bool IsHasGlass() const { return isHasGlass; }
  void SetHasGlass(bool has) { isHasGlass = has; }

 private:
  Ref<Node> line;  // the stream of juice
  bool isHasGlass = false;
};

// The button: it answers only while a glass stands under the spout, and stops by itself.
class JuiserActiivity : public StationaryActivity {
 public:
  AUTHORED(JuiserActiivity, StationaryActivity, distanceSoundVolumeController, controller);

  static constexpr float kPourSeconds = 1.45f;

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  bool IsCanUsed() override { return controller->IsHasGlass(); }

 private:
  void OnTouchUp() override;
  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;  // without one it pours in silence
  Ref<JuiserController> controller;
  Tween playRoutine;  // the stop to come
  NearbyLoop _pouring;
};

// The spot under the spout.
class JuiserTaker : public ActivityTaker {
 public:
  AUTHORED(JuiserTaker, ActivityTaker, controller, activityComponent);

  void Action(Ref<Activity> target) override;
  void BreakAction(Ref<Activity> target) override;

 private:
  Ref<JuiserController> controller;
  Ref<JuiserActiivity> activityComponent;
};

class EmptyGlassController : public Component {
 public:
  AUTHORED(EmptyGlassController, Component, isFull);

  bool IsFull() const { return isFull; }
  void Full(bool full) { isFull = full; }

  bool isFull = false;
};

// One glass of a stack, whose picture at home is the stack's: it shows only while carried, under the spout and on
// the way home from there. A doll drinks from it.
class EmptyGlassManyActivity : public MovableActivity {
 public:
  AUTHORED(EmptyGlassManyActivity, MovableActivity, distanceSoundVolumeController, controller);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void OnDragEnd() override;
  void PlayStartDragSound() override;
  void PlayEndDragSound() override;

 private:
  void OnCreated() override;

  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;
  Ref<EmptyGlassController> controller;
  NearbyLoop _drinking;
};

}  // namespace Location::DrawClub
