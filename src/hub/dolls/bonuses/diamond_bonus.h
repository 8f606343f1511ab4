// A diamond that lies in a club. The first tap starts its authored reaction, which pays and then removes it.
#pragma once

#include "hub/items/activity.h"

namespace Location {

class DiamondBonus : public Component {
 public:
  AUTHORED(DiamondBonus, Component, diamondRewardCount, _onClick);
  BINDABLE(Action, Destruction, CanTap);

  void OnTapAction();
  void Action();
  void Destruction() { GetNode()->Destroy(); }
  void CanTap(bool can) { tapPossibility = can; }

 private:
  int diamondRewardCount = 1;
  Event<> _onClick;
  bool tapPossibility = true;
};

// Every tap reaches the bonus.
class DiamondBonusActivity : public StationaryActivity {
 public:
  AUTHORED(DiamondBonusActivity, StationaryActivity, diamondBonusController);

  void Action(Ref<ActivityTaker>) override { diamondBonusController->OnTapAction(); }

 private:
  Ref<DiamondBonus> diamondBonusController;
};

}  // namespace Location
