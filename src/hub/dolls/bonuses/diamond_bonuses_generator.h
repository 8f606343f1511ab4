// Lays out a fresh set of diamonds at each visit to a club, once the first tutorial is over: one on every reward place,
// and small ones on some of the simple places.
#pragma once

#include "engine/prelude.h"

namespace Location::DamondBonuses {

class DiamondBonusesGenerator : public Component {
 public:
  AUTHORED(DiamondBonusesGenerator, Component, simpleDiamondPrefab, rewardDiamondPrefab, simpleDiamondsPositionsHolder,
           rewardDiamondsPositionsHolder, minSimpleDiamondsCount, maxSimpleDiamondsCount);

  void Initialization();
  void CheckAuthoring() override;

 private:
  Ref<Node> simpleDiamondPrefab, rewardDiamondPrefab;
  Ref<Node> simpleDiamondsPositionsHolder, rewardDiamondsPositionsHolder;  // their children are the places; optional
  int minSimpleDiamondsCount = 0, maxSimpleDiamondsCount = 0;              // the maximum is never reached
};

}  // namespace Location::DamondBonuses
