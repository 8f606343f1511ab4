// The things that lie about in every club: toys and bags, drinks, and food. What they do depends on the kind of place
// that they are put on: a doll's hand, a free table, the bin, or any other.
#pragma once

#include "hub/items/movable_activity.h"
#include "media/audio/audio_handler.h"

namespace Location {

class DistanceSoundVolumeController;

// Carried in plain sight. Binned, it is gone for the rest of the visit.
class BackgroundItemActivity : public MovableActivity {
 public:
  AUTHORED(BackgroundItemActivity, MovableActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
};

// The base of what a doll eats or drinks: it sounds while she has it, if it has a volume controller.
class RefreshmentActivity : public MovableActivity {
 public:
  AUTHORED(RefreshmentActivity, MovableActivity, distanceSoundVolumeController);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;

 protected:
  // After it has snapped into her hand, and after it has started for home.
  virtual void OnServed() = 0;
  virtual void OnFinished() = 0;
  void StartSound();

  Ref<DistanceSoundVolumeController> distanceSoundVolumeController;

 private:
  AudioHandler _sound;
};

// She shows it as a prop. Binned, it is gone for the rest of the visit.
class DrinkActivity : public RefreshmentActivity {
 public:
  AUTHORED(DrinkActivity, RefreshmentActivity);

  void OnDragStart() override;
  void PlayStartDragSound() override;
  void PlayEndDragSound() override;

 private:
  void OnServed() override;
  void OnFinished() override;
  bool IsGlass() const { return activityType != ActivityType::DRINK_SODA && activityType != ActivityType::DRINK_PACKS; }
};

// Eaten or binned, it is back on its plate a moment later.
class FoodActivity : public RefreshmentActivity {
 public:
  AUTHORED(FoodActivity, RefreshmentActivity);

  void OnDragEnd() override;

 private:
  void OnCreated() override;
  void OnServed() override;
  void OnFinished() override;
};

// One serving from a pile, whose own picture is another node's. It is unseen while it is at home.
class FoodManyActivity : public RefreshmentActivity {
 public:
  AUTHORED(FoodManyActivity, RefreshmentActivity);

  void Action(Ref<ActivityTaker> taker) override;
  void BreakAction(Ref<ActivityTaker> taker) override;
  void OnDragStart() override;
  void OnDragEnd() override;
  void PlayStartDragSound() override;
  void PlayEndDragSound() override;

 private:
  void OnCreated() override;
  void OnServed() override;
  void OnFinished() override {}
};

}  // namespace Location
