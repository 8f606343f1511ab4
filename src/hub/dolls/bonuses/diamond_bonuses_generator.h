// Lays out a fresh set of diamonds at each visit to a club, once the first tutorial is over: one on every reward place,
// and small ones on some of the simple places.
#pragma once

#include "engine/prelude.h"
#include "hub/location/play_areas.h"

namespace Location::DamondBonuses {

class DiamondBonusesGenerator : public Component, public IPlayGround {
 public:
  AUTHORED(DiamondBonusesGenerator, Component, simpleDiamondPrefab, rewardDiamondPrefab, simpleDiamondsPositionsHolder,
           rewardDiamondsPositionsHolder, minSimpleDiamondsCount, maxSimpleDiamondsCount);

  void Initialization();
  void CheckAuthoring() override;
  // Dolls stand clear of the places, where a diamond would be hidden.
  void KeepFloor(PlayAreas& areas) const override;

 private:
  Ref<Node> simpleDiamondPrefab, rewardDiamondPrefab;
  Ref<Node> simpleDiamondsPositionsHolder, rewardDiamondsPositionsHolder;  // their children are the places; optional
  int minSimpleDiamondsCount = 0, maxSimpleDiamondsCount = 0;              // the maximum is never reached
};

}  // namespace Location::DamondBonuses
