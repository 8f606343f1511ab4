// The shop's shelves and mannequins, each of which holds one outfit, and the record of what they hold.
#pragma once

#include "hub/items/activity_taker.h"
#include "hub/location/location_controller.h"

namespace Location::WaterClub {

// A new outfit takes the old one's place, and the old one is gone. Its id is in stored progress.
class ShopShelfTaker : public ActivityTaker {
 public:
  AUTHORED(ShopShelfTaker, ActivityTaker);

  void SetActivity(Ref<Activity> target) override;
};

class ShopManequinTaker : public ShopShelfTaker {
 public:
  AUTHORED(ShopManequinTaker, ShopShelfTaker);
};

// Stores what stands on the places each time an outfit has been put down, so no way of leaving the club loses one.
class ActivitiesShopSaver : public Subscriber {
 public:
  AUTHORED(ActivitiesShopSaver, Subscriber, activityTakers);

  void Save() const;

 private:
  void OnEnabled() override;
  void OnLateFrame() override;

  std::vector<Ref<ShopShelfTaker>> activityTakers;
  bool _changed = false;
};

// Puts the stored outfits back as the club opens. One whose place or piece no longer exists is passed over.
class ActivitiesShopLoader : public Component {
 public:
  AUTHORED(ActivitiesShopLoader, Component, activityTakers);

  void Initialize(Ref<ILocationPositionsLimitter> limitter) { locationPositionsLimitter = limitter; }
  void LoadActivities();
  Ref<ShopShelfTaker> GetActivityTaker(TakerType takerType, int id) const;

 private:
  void OnFirstFrame() override { LoadActivities(); }

  std::vector<Ref<ShopShelfTaker>> activityTakers;
  Ref<ILocationPositionsLimitter> locationPositionsLimitter;
};

}  // namespace Location::WaterClub
